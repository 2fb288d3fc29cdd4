/*
 * Gives callable runtime objects their text form and equality, and calls any value as a function.
 * Two bound methods are equal when they share both receiver and member, and two static functions
 * are equal when they share a member. call throws when the value holds no function.
 */
#include "dizrt/Function.h"
#include "dizrt/Thrown.h"

namespace dz {

String Function::toString() { return String("#function"); }

bool BoundMethod::equals(const Function* other) const {
    if (other == this) return true;
    auto* bound = dynamic_cast<const BoundMethod*>(other);
    return bound && bound->self_ == self_ && bound->member_ == member_;
}

String BoundMethod::toString() { return String("#method ") + String(member_->name); }

bool StaticFunction::equals(const Function* other) const {
    if (other == this) return true;
    auto* fn = dynamic_cast<const StaticFunction*>(other);
    return fn && fn->member_ == member_;
}

String StaticFunction::toString() { return String("#function ") + String(member_->name); }

Value call(const Value& fn, std::span<const Value> args) {
    Object* object = fn.object();
    Function* function = object ? object->asFunction() : nullptr;
    if (!function) throwString("Null Function Pointer");
    return function->call(args);
}

} // namespace dz
