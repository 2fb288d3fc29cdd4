#pragma once
#include "dizrt/native.h"
#include <span>
#include <string_view>

// Every primitive of the native library is listed in one table per area. A table registers itself
// when the library loads; dz_find_primitive answers from all of them by exact (name, count).
namespace diz::native {

struct Primitive {
    std::string_view name;
    int argc;
    void* entry;
};

template <class F> struct PrimitiveArity;
template <class... A> struct PrimitiveArity<dz_value (*)(A...)> {
    static constexpr int value = sizeof...(A);
};
template <> struct PrimitiveArity<dz_value (*)(const dz_value*, int32_t)> {
    static constexpr int value = -1;
};

// A table entry whose argument count comes from the function's own signature.
template <auto F> Primitive prim(std::string_view name) {
    return {name, PrimitiveArity<decltype(F)>::value, reinterpret_cast<void*>(F)};
}

class PrimitiveTable {
public:
    explicit PrimitiveTable(std::span<const Primitive> entries);
    static void* find(std::string_view name, int argc);

private:
    std::span<const Primitive> entries_;
    const PrimitiveTable* next_;
};

} // namespace diz::native

#define DIZ_PRIMITIVE_TABLE(area, ...)                                                                       \
    namespace {                                                                                              \
    const ::diz::native::Primitive area##Primitives[] = {__VA_ARGS__};                                       \
    const ::diz::native::PrimitiveTable area##Table(area##Primitives);                                       \
    }
