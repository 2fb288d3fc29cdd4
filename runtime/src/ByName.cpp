/*
 * Reads a member by name from any value. Objects answer through their own getFieldByName, strings
 * answer length and a bound toLowerCase, and every other kind reads null.
 */
#include "dizrt/ByName.h"
#include "dizrt/Function.h"

namespace dz {

namespace {

// A string operation bound to its string, the way a bound method is bound to its object.
class StringMethod final : public Function {
public:
    using Op = String (String::*)() const;
    // `name_` is only a view, so the name passed in must outlive the method; the literal given
    // below does.
    StringMethod(String self, Op op, std::string_view name) : self_(self), op_(op), name_(name) {}
    Value call(std::span<const Value>) override { return Value((self_.*op_)()); }
    // Equality compares the operation and the string's content, not its block, so two toLowerCase
    // methods of equal text are equal.
    bool equals(const Function* other) const override {
        auto* method = dynamic_cast<const StringMethod*>(other);
        return method && method->op_ == op_ && method->self_ == self_;
    }
    String toString() override { return String("#method ") + String(name_); }

private:
    String self_;
    Op op_;
    std::string_view name_;
};

// Any other name on a string reads null rather than throwing.
Value stringField(const String& self, std::string_view name) {
    if (name == "length") return Value(self.length());
    if (name == "toLowerCase") return Value(new StringMethod(self, &String::toLowerCase, "toLowerCase"));
    return Value();
}

} // namespace

Value getField(const Value& target, std::string_view name) {
    switch (target.tag) {
    case Tag::Obj:
        return target.o->getFieldByName(name);
    case Tag::Str:
        return stringField(target.string(), name);
    // Null, booleans and numbers read null for every name.
    default:
        return Value();
    }
}

} // namespace dz
