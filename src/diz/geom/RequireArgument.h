#pragma once
#include "dizrt/Thrown.h"

namespace diz::geom {

// Geometry operations read their operands' fields directly; a null operand is refused with a message
// naming the operation instead of being dereferenced.
template <class T> T& requireArgument(T* value, const char* operation) {
    if (!value) dz::throwString(dz::String(operation) + " : null argument");
    return *value;
}

} // namespace diz::geom
