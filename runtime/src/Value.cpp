/*
 * Converts runtime values to numbers, booleans and text, and decides whether two values are equal.
 * Numeric conversions fall back to 0 for values without a numeric meaning. Equality compares
 * numbers by value across int and float, strings by content, and objects by identity or
 * Function::equals.
 */
#include "dizrt/Function.h"
#include "dizrt/Value.h"
#include <cmath>
#include <cstdlib>

namespace dz {

int32_t doubleToInt(double d) {
    // NaN and out-of-range values give 0 instead of an undefined cast. 2147483647.9 truncates to
    // 2147483647, while 2147483648 gives 0.
    if (std::isnan(d) || d >= 2147483648.0 || d <= -2147483649.0) return 0;
    return static_cast<int32_t>(d);
}

namespace {

// A string's number, when the whole string is one; 0 otherwise.
double parseNumber(const String& s) {
    if (s.length() == 0) return 0;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // Trailing text rejects the whole string: "12" is 12, "12px" is 0.
    return end == s.c_str() + s.length() ? d : 0;
}

} // namespace

int32_t toIntOther(const Value& v) {
    switch (v.tag) {
    case Tag::Bool: return v.b ? 1 : 0;
    case Tag::Int: return v.i;
    case Tag::Float: return doubleToInt(v.f);
    case Tag::Str: return doubleToInt(parseNumber(v.string()));
    default: return 0;
    }
}

double toFloatOther(const Value& v) {
    switch (v.tag) {
    case Tag::Bool: return v.b ? 1 : 0;
    case Tag::Int: return v.i;
    case Tag::Float: return v.f;
    case Tag::Str: return parseNumber(v.string());
    default: return 0;
    }
}

// Booleans keep their value. Anything else is true only when its int form is nonzero, so "0.5" is
// false.
bool toBoolOther(const Value& v) { return v.tag == Tag::Bool ? v.b : toInt(v) != 0; }

String toText(const Value& v) {
    switch (v.tag) {
    case Tag::Null: {
        // Null and booleans reuse constant strings instead of allocating each time.
        static const String text = String::constant("null");
        return text;
    }
    case Tag::Bool: {
        static const String yes = String::constant("true"), no = String::constant("false");
        return v.b ? yes : no;
    }
    case Tag::Int: return String::fromInt(v.i);
    case Tag::Float: return String::fromDouble(v.f);
    case Tag::Str: return v.string();
    case Tag::Obj: return v.o->toString();
    }
    return String();
}

bool valuesEqual(const Value& a, const Value& b) {
    // Mixed numbers compare as doubles, so int 1 equals float 1.0.
    if (a.isNumber() && b.isNumber()) return toFloat(a) == toFloat(b);
    if (a.tag != b.tag) return false;
    switch (a.tag) {
    case Tag::Null: return true;
    case Tag::Bool: return a.b == b.b;
    case Tag::Str: return a.string() == b.string();
    case Tag::Obj: {
        // Objects are equal by identity, or, when both are Functions, by equals.
        if (a.o == b.o) return true;
        auto* fa = dynamic_cast<Function*>(a.o);
        auto* fb = dynamic_cast<Function*>(b.o);
        return fa && fb && fa->equals(fb);
    }
    default: return false;
    }
}

} // namespace dz
