#pragma once
#include "Require.h"
#include "diz/utils/ByteArray.h"
#include "dizrt/Collector.h"
#include "dizrt/Library.h"
#include <cstring>
#include <vector>

namespace fuzz {

using diz::utils::ByteArray;
using Content = std::vector<uint8_t>;

// The runtime and the number conversions; the native library is not needed for what is fuzzed here.
inline void start() {
    DZ_INIT();
    auto bind = [](const char* name) {
        return dz::Value(static_cast<dz::Object*>(dz::loadPrimitive("std", name, 2)));
    };
    ByteArray::_float_bytes = bind("float_bytes");
    ByteArray::_double_bytes = bind("double_bytes");
    ByteArray::_float_of_bytes = bind("float_of_bytes");
    ByteArray::_double_of_bytes = bind("double_of_bytes");
}

inline ByteArray* arrayOf(const uint8_t* data, size_t size) {
    auto* array = new ByteArray(static_cast<int32_t>(size));
    if (size) std::memcpy(array->b, data, size);
    return array;
}

inline Content contentOf(const ByteArray* array) {
    return Content(array->b, array->b + array->length);
}

} // namespace fuzz
