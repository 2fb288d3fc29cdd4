/*
 * Gives the array base class its by-name class record: a length property and push and splice
 * methods, each reaching the array through a static cast of the receiver, plus the bracketed text
 * form.
 */
#include "dizrt/Members.h"

namespace dz {

namespace {

Value readLength(Object* self) { return Value(static_cast<ArrayBase*>(self)->length()); }

// Pushes every argument in order and answers the new length; with no arguments nothing is added
// and the current length is answered.
Value callPush(Object* self, std::span<const Value> args) {
    auto* array = static_cast<ArrayBase*>(self);
    for (const Value& v : args) array->push(v);
    return Value(array->length());
}

// Both arguments go through toInt, the same conversion rule that by-name writes and calls use.
Value callSplice(Object* self, std::span<const Value> args) {
    return Value(static_cast<ArrayBase*>(self)->splice(toInt(arg(args, 0)), toInt(arg(args, 1))));
}

constexpr Member arrayMembers[] = {
    {"length", MemberKind::Property, 0, &readLength, &writeNowhere, nullptr},
    {"push", MemberKind::Method, 0, nullptr, nullptr, &callPush},
    {"splice", MemberKind::Method, 0, nullptr, nullptr, &callSplice},
};

} // namespace

// Both constructor slots are null, so the record itself offers no way to create an array by name.
constinit const ClassInfo ArrayBase::info{"Array", nullptr, arrayMembers, nullptr, nullptr,
                                          &isInstanceOfClass<ArrayBase>, nullptr, {}};

const ClassInfo* ArrayBase::classInfo() const { return &info; }

String ArrayBase::toString() {
    String text("[");
    // Elements are joined by commas with no spaces, so an array holding 1 and 2 prints as [1,2].
    for (int32_t i = 0; i < length(); ++i) text = text + (i ? String(",") : String("")) + toText(get(i));
    return text + "]";
}

} // namespace dz
