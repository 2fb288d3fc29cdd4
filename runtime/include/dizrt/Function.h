#pragma once
#include "Object.h"
#include <initializer_list>
#include <span>
#include <utility>

namespace dz {

// A function value. Calls take their arguments as one contiguous span; missing trailing arguments
// count as null and extras are ignored by the callee.
class Function : public Object {
public:
    virtual Value call(std::span<const Value> args) = 0;
    // Equal when the same value, or bound methods of the same object and method.
    virtual bool equals(const Function* other) const { return other == this; }
    String toString() override;
    Function* asFunction() override { return this; }
};

class BoundMethod final : public Function {
public:
    BoundMethod(Object* self, const Member* member) : self_(self), member_(member) {}
    Value call(std::span<const Value> args) override { return member_->call(self_, args); }
    bool equals(const Function* other) const override;
    Object* self() const { return self_; }
    const Member* member() const { return member_; }
    String toString() override;

private:
    Object* self_;
    const Member* member_;
};

// A class-level operation handed out as a plain function value.
class StaticFunction final : public Function {
public:
    explicit StaticFunction(const Member* member) : member_(member) {}
    Value call(std::span<const Value> args) override { return member_->call(nullptr, args); }
    bool equals(const Function* other) const override;
    String toString() override;

private:
    const Member* member_;
};

// A function value made by the program from a C++ callable. The callable lives inside the collected
// object, so collected pointers it captures stay visible to the collector.
template <class F> class Closure final : public Function {
public:
    explicit Closure(F fn) : fn_(std::move(fn)) {}
    Value call(std::span<const Value> args) override { return fn_(args); }

private:
    F fn_;
};

template <class F> Function* makeClosure(F fn) { return new Closure<F>(std::move(fn)); }

// Calls a function value; a null (or non-function) value throws "Null Function Pointer".
Value call(const Value& fn, std::span<const Value> args);
inline Value call(const Value& fn, std::initializer_list<Value> args) {
    return call(fn, std::span<const Value>(args.begin(), args.size()));
}
inline Value call(const Value& fn) { return call(fn, std::span<const Value>()); }

// Argument i of a span, null when the span is shorter.
inline const Value& arg(std::span<const Value> args, size_t i) {
    static const Value null;
    return i < args.size() ? args[i] : null;
}

} // namespace dz
