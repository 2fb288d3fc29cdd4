// The runtime's own primitives, library "std": IEEE 754 numbers to and from bytes in a given order.
#include "dizrt/Bytes.h"
#include "dizrt/Convert.h"
#include <cstring>
#include <string_view>

namespace dz {

namespace {

// The number is narrowed to F, its bit pattern is copied into U, and the bits are written out one
// byte at a time. With big set, byte 0 takes the top eight bits. E.g. float 1.0 has bits
// 0x3F800000, giving 3F 80 00 00 big-endian and 00 00 80 3F little-endian.
template <class F, class U> Value toBytes(Value number, Value bigEndian) {
    F value = static_cast<F>(toFloat(number));
    U bits;
    std::memcpy(&bits, &value, sizeof bits);
    auto* bytes = new Bytes(sizeof bits);
    bool big = toBool(bigEndian);
    for (size_t i = 0; i < sizeof bits; ++i) {
        size_t shift = big ? (sizeof bits - 1 - i) * 8 : i * 8;
        bytes->b[i] = static_cast<uint8_t>(bits >> shift);
    }
    return Value(static_cast<Object*>(bytes));
}

template <class F, class U> Value fromBytes(Value data, Value bigEndian) {
    auto* bytes = dynamic_cast<Bytes*>(data.object());
    // Anything other than a Bytes of at least sizeof(U) bytes gives null. Bytes past that count
    // are ignored.
    if (!bytes || bytes->length < static_cast<int32_t>(sizeof(U))) return Value();
    bool big = toBool(bigEndian);
    U bits = 0;
    for (size_t i = 0; i < sizeof bits; ++i) {
        size_t shift = big ? (sizeof bits - 1 - i) * 8 : i * 8;
        bits |= static_cast<U>(bytes->b[i]) << shift;
    }
    F value;
    std::memcpy(&value, &bits, sizeof value);
    return Value(static_cast<double>(value));
}

struct Entry {
    std::string_view name;
    int argc;
    void* fn;
};

// Every entry takes two arguments, the number or bytes and the big-endian flag.
const Entry entries[] = {
    {"float_bytes", 2, reinterpret_cast<void*>(&toBytes<float, uint32_t>)},
    {"double_bytes", 2, reinterpret_cast<void*>(&toBytes<double, uint64_t>)},
    {"float_of_bytes", 2, reinterpret_cast<void*>(&fromBytes<float, uint32_t>)},
    {"double_of_bytes", 2, reinterpret_cast<void*>(&fromBytes<double, uint64_t>)},
};

} // namespace

extern "C" void* dz_std_find_primitive(const char* name, int argc) {
    for (const Entry& e : entries)
        if (e.name == name && e.argc == argc) return e.fn;
    return nullptr;
}

} // namespace dz
