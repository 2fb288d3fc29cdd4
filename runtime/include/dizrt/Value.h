#pragma once
#include "String.h"
#include <cstdint>
#include <type_traits>

namespace dz {

class Object;

enum class Tag : uint32_t { Null = 0, Bool, Int, Float, Str, Obj };

// What a pointer given to a value may not point to: anything but the runtime's objects and text.
template <class T>
concept ForeignPointee = !std::is_convertible_v<T*, Object*> && !std::is_convertible_v<T*, const char*>;

// A value of any type: 16 bytes, standard layout, shared with the C interface for native code.
struct Value {
    Tag tag = Tag::Null;
    uint32_t spare = 0;
    union {
        bool b;
        int32_t i;
        double f;
        Object* o;
        const StrBlock* s;
    };

    Value() : f(0) {}
    Value(std::nullptr_t) : f(0) {}
    Value(bool v) : tag(Tag::Bool), f(0) { b = v; }
    Value(int32_t v) : tag(Tag::Int), f(0) { i = v; }
    Value(double v) : tag(Tag::Float), f(v) {}
    Value(const String& v) : tag(v.isNull() ? Tag::Null : Tag::Str), f(0) { s = v.block(); }
    Value(const char* v) : Value(String(v)) {}
    Value(Object* v) : tag(v ? Tag::Obj : Tag::Null), f(0) { o = v; }
    // Any other pointer would silently become a boolean, even one to an object whose class is only
    // declared where the value is made.
    template <ForeignPointee T> Value(T*) = delete;

    bool isNull() const { return tag == Tag::Null; }
    bool isBool() const { return tag == Tag::Bool; }
    bool isInt() const { return tag == Tag::Int; }
    bool isFloat() const { return tag == Tag::Float; }
    bool isNumber() const { return tag == Tag::Int || tag == Tag::Float; }
    bool isString() const { return tag == Tag::Str; }
    bool isObject() const { return tag == Tag::Obj; }

    Object* object() const { return tag == Tag::Obj ? o : nullptr; }
    String string() const { return tag == Tag::Str ? String(s) : String(); }
};

static_assert(std::is_standard_layout_v<Value>);
static_assert(sizeof(Value) == 16);

// Conversions of the kinds the inline forms below do not answer themselves.
int32_t toIntOther(const Value& v);
double toFloatOther(const Value& v);
bool toBoolOther(const Value& v);

// Conversions to a member's type; the same rules serve by-name writes, calls and native results. A
// value already of the wanted kind converts inline, since by-name number access runs every frame.
inline int32_t toInt(const Value& v) { return v.tag == Tag::Int ? v.i : toIntOther(v); }
inline double toFloat(const Value& v) {
    return v.tag == Tag::Float ? v.f : v.tag == Tag::Int ? double(v.i) : toFloatOther(v);
}
inline bool toBool(const Value& v) { return v.tag == Tag::Bool ? v.b : toBoolOther(v); }
String toText(const Value& v);

// Double to 32-bit integer, truncating toward zero; NaN and values outside the range give 0.
int32_t doubleToInt(double d);

// Object identity, string content, numeric value, function equality for bound methods.
bool valuesEqual(const Value& a, const Value& b);

} // namespace dz
