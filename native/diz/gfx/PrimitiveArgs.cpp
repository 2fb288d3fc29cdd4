/*
 * Converts the program's values into what the drawing primitives need: the vector drawing of a
 * graphics node, and owned copies of number lists.
 */
#include "gfx/PrimitiveArgs.h"
#include "nodes/NodeHandle.h"

namespace diz::gfx {

VectorContent* drawingOf(dz_value graphicsHandle) {
    nodes::Node* node = nodes::graphicsNodeFrom(graphicsHandle);
    if (!node) return nullptr;
    // A node whose graphics are another kind, or absent, is given a new empty drawing. The node
    // takes ownership, and the returned raw pointer refers to the drawing the node now holds.
    if (auto* drawing = dynamic_cast<VectorContent*>(node->graphics())) return drawing;
    auto drawing = std::make_unique<VectorContent>();
    VectorContent* made = drawing.get();
    node->setGraphics(std::move(drawing));
    return made;
}

std::vector<double> numbersOf(dz_value list) {
    int32_t length = 0;
    // A packed float array is copied in one step. Any other list is read element by element, and a
    // negative length counts as empty.
    if (const double* data = dz_array_float_data(list, &length)) return {data, data + length};
    std::vector<double> values(static_cast<size_t>(std::max(0, dz_array_length(list))));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = dz_to_float(dz_array_get(list, static_cast<int32_t>(i)));
    return values;
}

std::vector<int32_t> integersOf(dz_value list) {
    int32_t length = 0;
    // The integer version follows the same two paths as numbersOf, converting each element with
    // dz_to_int.
    if (const int32_t* data = dz_array_int_data(list, &length)) return {data, data + length};
    std::vector<int32_t> values(static_cast<size_t>(std::max(0, dz_array_length(list))));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = dz_to_int(dz_array_get(list, static_cast<int32_t>(i)));
    return values;
}

} // namespace diz::gfx
