#pragma once
// Calls into the real native library by primitive name, with value objects made as plain records
// (the library reads and fills them by field name, whatever their class).
#include "diz/Loader.h"
#include "dizrt/Array.h"
#include "dizrt/Bytes.h"
#include "dizrt/Function.h"
#include "dizrt/Record.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace native_testing {

// Calls the primitive bound under `argc` (the number of arguments unless given; -1 for the variable
// count). A primitive the library lacks fails the call with "Null Function Pointer".
inline dz::Value call(const char* name, std::initializer_list<dz::Value> args, int argc = -2) {
    int count = argc == -2 ? static_cast<int>(args.size()) : argc;
    return dz::call(dz::Value(diz::Loader::load(name, count)), args);
}

inline dz::Record* record(std::initializer_list<std::pair<const char*, double>> fields) {
    auto* r = new dz::Record();
    for (const auto& [name, value] : fields)
        r->set(name, value);
    return r;
}
inline dz::Record* rect(double x, double y, double w, double h) {
    return record({{"x", x}, {"y", y}, {"width", w}, {"height", h}});
}
inline dz::Record* point(double x, double y) {
    return record({{"x", x}, {"y", y}});
}
inline dz::Record* matrix(double a, double b, double c, double d, double tx, double ty) {
    return record({{"a", a}, {"b", b}, {"c", c}, {"d", d}, {"tx", tx}, {"ty", ty}});
}
inline dz::Record* colorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0,
                                  double bo = 0, double ao = 0) {
    return record({{"redMultiplier", rm},
                   {"greenMultiplier", gm},
                   {"blueMultiplier", bm},
                   {"alphaMultiplier", am},
                   {"redOffset", ro},
                   {"greenOffset", go},
                   {"blueOffset", bo},
                   {"alphaOffset", ao}});
}

// A surface: transparent unless said otherwise, filled with one ARGB colour.
inline dz::Value surface(int32_t width, int32_t height, uint32_t argb = 0, bool transparent = true) {
    return call("diz_bitmap_data_create",
                {width, height, transparent ? 3 : 2, static_cast<int32_t>(argb & 0xFFFFFF),
                 static_cast<int32_t>(argb >> 24)});
}
inline uint32_t pixel(const dz::Value& surface, int32_t x, int32_t y) {
    return static_cast<uint32_t>(dz::toInt(call("diz_bitmap_data_get_pixel32", {surface, x, y})));
}
inline void setPixel(const dz::Value& surface, int32_t x, int32_t y, uint32_t argb) {
    call("diz_bitmap_data_set_pixel32", {surface, x, y, static_cast<int32_t>(argb)});
}

// Byte arrays the library makes arrive as the runtime's byte buffers.
inline void useByteBuffersForByteArrays() {
    auto factory = dz::makeClosure(
        [](std::span<const dz::Value> a) { return dz::Value(new dz::Bytes(dz::toInt(dz::arg(a, 0)))); });
    auto length = dz::makeClosure([](std::span<const dz::Value> a) {
        return dz::Value(dynamic_cast<dz::Bytes*>(dz::arg(a, 0).object())->length);
    });
    auto resize = dz::makeClosure([](std::span<const dz::Value> a) {
        dynamic_cast<dz::Bytes*>(dz::arg(a, 0).object())->resize(dz::toInt(dz::arg(a, 1)));
        return dz::Value();
    });
    auto storage = dz::makeClosure([](std::span<const dz::Value> a) { return dz::arg(a, 0); });
    call("diz_byte_array_init", {factory, length, resize, storage});
}

inline dz::Bytes* bytesOf(const dz::Value& v) {
    return dynamic_cast<dz::Bytes*>(v.object());
}

inline std::string fixture(const char* name) {
    return std::string(DZ_FIXTURES_DIR "/images/") + name;
}

} // namespace native_testing
