/*
 * Converts between runtime values and the C++ types that members declare, so that by-name tables
 * can reach plain C++ fields and functions. fromValue chooses one rule per target type at compile
 * time, recursing for optional parameters and array elements. toValue does the reverse for the
 * same scalar, string and pointer types. holdsReference tells the tables which member types can
 * keep a collected object alive.
 */
#pragma once
#include "Array.h"
#include "Function.h"
#include <type_traits>

namespace dz {

// A parameter declared optional: `present` is false when the argument was null or missing, so the
// callee applies its own default.
template <class T> struct Opt {
    bool present = false;
    T value{};
    // An absent Opt answers the fallback even though `value` holds its default;
    // Opt<int32_t>{}.or_(5) gives 5, not 0.
    T or_(T fallback) const { return present ? value : fallback; }
};

// These traits let fromValue recognise Array<E>* and Opt<E> targets and recover E for the
// recursive conversion.
template <class T> struct IsArray : std::false_type {};
template <class E> struct IsArray<Array<E>*> : std::true_type {
    using Element = E;
};
template <class T> struct IsOpt : std::false_type {};
template <class E> struct IsOpt<Opt<E>> : std::true_type {
    using Inner = E;
};

// Converts a value to a member's C++ type by the by-name conversion rules.
template <class T> T fromValue(const Value& v) {
    if constexpr (std::is_same_v<T, Value>) {
        return v;
    } else if constexpr (std::is_same_v<T, bool>) {
        return toBool(v);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return toInt(v);
    } else if constexpr (std::is_same_v<T, double>) {
        return toFloat(v);
    } else if constexpr (std::is_same_v<T, String>) {
        // Null becomes the empty String instead of being passed to toText.
        return v.isNull() ? String() : toText(v);
    } else if constexpr (IsOpt<T>::value) {
        // Null gives an absent Opt; anything else is converted to the inner type, so a 3 read as
        // Opt<int32_t> gives {true, 3}.
        if (v.isNull()) return T{};
        return T{true, fromValue<typename IsOpt<T>::Inner>(v)};
    } else if constexpr (IsArray<T>::value) {
        using E = typename IsArray<T>::Element;
        auto* array = dynamic_cast<ArrayBase*>(v.object());
        if (!array) return nullptr;
        // An array that already has element type E is returned itself, so writes through the
        // result reach the caller's array; any other array is copied element by element into a new
        // one.
        if (auto* same = dynamic_cast<Array<E>*>(array)) return same;
        auto* converted = new Array<E>();
        converted->items.reserve(array->length());
        for (int32_t i = 0; i < array->length(); ++i) converted->items.push_back(fromValue<E>(array->get(i)));
        return converted;
    } else if constexpr (std::is_pointer_v<T>) {
        // dynamic_cast makes an object of the wrong class read as a null pointer.
        return dynamic_cast<T>(v.object());
    } else {
        // The condition depends on T, so the assertion fires only when an unsupported type is
        // instantiated.
        static_assert(sizeof(T) == 0, "no conversion to this member type");
    }
}

template <class T> Value toValue(const T& v) {
    if constexpr (std::is_same_v<T, Value>) {
        return v;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, double> ||
                         std::is_same_v<T, String>) {
        return Value(v);
    } else if constexpr (std::is_pointer_v<T>) {
        // Object-derived pointers are upcast statically with const removed; other pointer types go
        // through dynamic_cast.
        if constexpr (std::is_base_of_v<Object, std::remove_pointer_t<T>>)
            return Value(static_cast<Object*>(const_cast<std::remove_const_t<std::remove_pointer_t<T>>*>(v)));
        else
            return Value(dynamic_cast<Object*>(v));
    } else {
        static_assert(sizeof(T) == 0, "no conversion from this member type");
    }
}

// Whether a member of this type can hold a collected reference.
template <class T>
inline constexpr bool holdsReference = std::is_same_v<T, Value> || std::is_same_v<T, String> || std::is_pointer_v<T>;

} // namespace dz
