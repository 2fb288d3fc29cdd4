#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// An optional enumeration value as the native library receives it: its index, or 0 for null and for a
// value of another enumeration (which a by-name call would have turned into null).
template <class E> int32_t crossingIndex(const dz::EnumValue* value) {
    return value && value->enumeration == &E::info ? value->index : 0;
}

} // namespace diz::display
