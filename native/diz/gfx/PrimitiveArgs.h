#pragma once
#include "dizrt/native.h"
#include "gfx/VectorContent.h"
#include <vector>

// What the drawing primitives share: the drawing a graphics handle names, and the program's lists.
namespace diz::gfx {

// The node's drawing, made on first use; null for a handle that names no node.
VectorContent* drawingOf(dz_value graphicsHandle);

std::vector<double> numbersOf(dz_value list);
std::vector<int32_t> integersOf(dz_value list);

// Argument i of a variable-count call, null past the end.
inline dz_value argument(const dz_value* args, int32_t count, int32_t i) {
    return i < count ? args[i] : dz_null();
}

} // namespace diz::gfx
