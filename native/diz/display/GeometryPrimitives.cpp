// Display-object primitives that exchange geometry values with the program, and drawing into a surface.
#include "bitmap/Pixels.h"
#include "bitmap/Surface.h"
#include "core/Primitives.h"
#include "core/Values.h"
#include "display/BlendMode.h"
#include "display/Renderer.h"
#include "display/ValueObjects.h"
#include "nodes/Geometry.h"
#include "nodes/HitTest.h"
#include "nodes/NodeHandle.h"
#include <cmath>

namespace {

using diz::nodes::Node;
using diz::nodes::nodeFrom;
namespace display = diz::display;
namespace nodes = diz::nodes;

// Hands the node from the handle to makeGraphicsHandle without a null check, so a handle with no
// node reaches that helper as a null node.
dz_value getGraphics(dz_value handle) {
    return nodes::makeGraphicsHandle(nodeFrom(handle));
}

// Rewrites the caller's point object in place with its coordinates mapped from stage space into
// the node's space. The answer is null in every case, and a missing node or a null point leaves
// the object untouched.
dz_value globalToLocal(dz_value handle, dz_value point) {
    if (const Node* node = nodeFrom(handle); node && !dz_is_null(point))
        display::writePoint(point, nodes::globalToLocal(*node, display::readPoint(point)));
    return dz_null();
}

// The reverse of globalToLocal: the point object is overwritten with the node-space point mapped
// into stage space, and the return value carries nothing.
dz_value localToGlobal(dz_value handle, dz_value point) {
    if (const Node* node = nodeFrom(handle); node && !dz_is_null(point))
        display::writePoint(point, nodes::localToGlobal(*node, display::readPoint(point)));
    return dz_null();
}

// Scale-nine grids are accepted and not applied: nothing is drawn stretched by one.
dz_value setScale9Grid(dz_value handle, dz_value rect) {
    return dz_null();
}

dz_value setScrollRect(dz_value handle, dz_value rect) {
    // A null rectangle is not skipped as in the matrix and colour-transform setters: it reaches
    // setScrollRect as an empty optional.
    if (Node* node = nodeFrom(handle)) node->setScrollRect(display::readRect(rect));
    return dz_null();
}

// A mask that would mask itself, directly or through its masked ancestor, is refused: it could not be drawn.
dz_value setMask(dz_value handle, dz_value maskHandle) {
    Node* node = nodeFrom(handle);
    Node* mask = nodeFrom(maskHandle);
    // A null mask handle still calls setMask, with a null mask. The ancestor test applies only
    // when a mask is given.
    if (node && (!mask || !mask->isAncestorOf(node))) node->setMask(mask);
    return dz_null();
}

dz_value setMatrix(dz_value handle, dz_value matrix) {
    if (Node* node = nodeFrom(handle); node && !dz_is_null(matrix))
        node->setMatrix(display::readMatrix(matrix));
    return dz_null();
}

// With the concatenated flag the caller's matrix object is filled from nodes::concatenatedMatrix;
// otherwise it gets only the node's own matrix.
dz_value getMatrix(dz_value handle, dz_value matrix, dz_value concatenated) {
    if (const Node* node = nodeFrom(handle); node && !dz_is_null(matrix))
        display::writeMatrix(matrix,
                             dz_to_bool(concatenated) ? nodes::concatenatedMatrix(*node) : node->matrix());
    return dz_null();
}

// Follows the same rule as getMatrix: the flag chooses the concatenated transform or the node's
// own, written field by field into the caller's object.
dz_value getColorTransform(dz_value handle, dz_value transform, dz_value concatenated) {
    if (const Node* node = nodeFrom(handle); node && !dz_is_null(transform))
        display::writeColorTransform(transform, dz_to_bool(concatenated)
                                                    ? nodes::concatenatedColorTransform(*node)
                                                    : node->colorTransform());
    return dz_null();
}

dz_value setColorTransform(dz_value handle, dz_value transform) {
    if (Node* node = nodeFrom(handle); node && !dz_is_null(transform))
        node->setColorTransform(display::readColorTransform(transform));
    return dz_null();
}

// Whole pixels that the node covers on the stage.
dz_value getPixelBounds(dz_value handle, dz_value rect) {
    const Node* node = nodeFrom(handle);
    if (!node || dz_is_null(rect)) return dz_null();
    nodes::Box box = nodes::globalBounds(*node);
    if (box.isEmpty()) return dz_null();
    // Edges are rounded outward so partly covered pixels count. For example, left 10.3 and right
    // 20.6 give left 10 and width ceil(20.6) - 10 = 11. An empty box leaves the rectangle object
    // as it was.
    double left = std::floor(box.left()), top = std::floor(box.top());
    display::writeRect(rect, {left, top, std::ceil(box.right()) - left, std::ceil(box.bottom()) - top});
    return dz_null();
}

// The fifth flag changes nothing here: both callers want the same geometric answer.
dz_value hitTestPoint(dz_value handle, dz_value x, dz_value y, dz_value shape, dz_value) {
    const Node* node = nodeFrom(handle);
    // The shape flag is passed straight to nodes::hitTestPoint, and a missing node answers false
    // rather than null.
    return dz_bool(node && nodes::hitTestPoint(*node, dz_to_float(x), dz_to_float(y), dz_to_bool(shape)));
}

// Draws the node into a surface in the given placement (its own matrix and colour transform are not
// used), clipped to the rectangle when one is given.
dz_value drawToSurface(const dz_value* args, int32_t count) {
    // Arguments past the end read as null, so callers may pass fewer than six.
    auto argument = [&](int32_t i) { return i < count ? args[i] : dz_null(); };
    const Node* node = nodeFrom(argument(0));
    diz::bitmap::Surface* surface = diz::bitmap::surfaceFrom(argument(1));
    if (!node || !surface) return dz_null();
    display::Renderer::Placement placement;
    // A null matrix or colour transform keeps the Placement's default member instead.
    if (!dz_is_null(argument(2))) placement.matrix = display::readMatrix(argument(2));
    if (!dz_is_null(argument(3))) placement.colour = display::readColorTransform(argument(3));
    // The blend mode comes as text, which is turned into an index and then into a Cairo operator.
    placement.blend = display::blendOperator(display::blendModeIndex(diz::native::text(argument(4))));
    // The context draws straight into the surface's image and starts with an identity matrix, so
    // the clip below is in surface pixels.
    cairo_t* cr = cairo_create(surface->image());
    if (auto clip = display::readRect(argument(5))) {
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    display::Renderer(cr).renderPlaced(*node, placement);
    cairo_destroy(cr);
    // The context is destroyed first, so every drawing call has been issued before the surface is
    // told the pixel write has ended.
    diz::bitmap::endPixelWrite(*surface);
    return dz_null();
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(displayObjectGeometry, prim<&getGraphics>("diz_display_object_get_graphics"),
                    prim<&drawToSurface>("diz_display_object_draw_to_surface"),
                    prim<&globalToLocal>("diz_display_object_global_to_local"),
                    prim<&localToGlobal>("diz_display_object_local_to_global"),
                    prim<&setScale9Grid>("diz_display_object_set_scale9_grid"),
                    prim<&setScrollRect>("diz_display_object_set_scroll_rect"),
                    prim<&setMask>("diz_display_object_set_mask"),
                    prim<&setMatrix>("diz_display_object_set_matrix"),
                    prim<&getMatrix>("diz_display_object_get_matrix"),
                    prim<&getColorTransform>("diz_display_object_get_color_transform"),
                    prim<&setColorTransform>("diz_display_object_set_color_transform"),
                    prim<&getPixelBounds>("diz_display_object_get_pixel_bounds"),
                    prim<&hitTestPoint>("diz_display_object_hit_test_point"))
