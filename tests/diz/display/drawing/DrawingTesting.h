#pragma once
#include "dizrt/Array.h"
#include "dizrt/Function.h"
#include "dizrt/Thrown.h"
#include <gtest/gtest.h>
#include <string>

namespace drawing_testing {

inline std::string text(const dz::Value& v) {
    return std::string(dz::toText(v).view());
}

// The text of what a call throws (an error object's message), or "nothing".
template <class F> std::string thrownBy(F&& f) {
    try {
        f();
    } catch (const dz::Thrown& t) {
        dz::Object* error = t.value().object();
        return error ? text(error->getFieldByName("message")) : text(t.value());
    }
    return "nothing";
}

// Stands in for one primitive slot while it lives, recording the arguments of every call and answering
// with a fixed value; the slot's own primitive comes back afterwards. The record is a collected array
// reached through the slot, so the values sent stay alive for the test to look at.
class Recorder {
public:
    explicit Recorder(dz::Value& slot, dz::Value answer = dz::Value()) : slot_(slot), saved_(slot) {
        auto* calls = new dz::Array<dz::ValueArray*>();
        calls_ = calls;
        slot = dz::makeClosure([calls, answer](std::span<const dz::Value> args) {
            auto* call = new dz::ValueArray();
            call->items.assign(args.begin(), args.end());
            calls->items.push_back(call);
            return answer;
        });
    }
    ~Recorder() { slot_ = saved_; }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    int count() const { return calls_->length(); }
    // Argument i of the last call.
    const dz::Value& arg(size_t i) const { return (*calls_->items.back())[i]; }
    size_t argCount() const { return calls_->items.back()->size(); }

private:
    dz::Value& slot_;
    dz::Value saved_;
    dz::Array<dz::ValueArray*>* calls_;
};

} // namespace drawing_testing
