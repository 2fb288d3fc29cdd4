#pragma once
#include "dizrt/Array.h"
#include "dizrt/Collector.h"
#include "dizrt/Function.h"

namespace support {

// A function value that answers one fixed value.
inline dz::Value answering(dz::Value value) {
    return dz::Value(dz::makeClosure([value](std::span<const dz::Value>) { return value; }));
}

// Stands in for one primitive slot while it lives, recording the arguments of every call; the slot's
// own function comes back afterwards. Each call is answered by `responder`, or by the slot's own
// function when that is null. The log is rooted, so the values sent stay alive for the test to see.
class SlotRecorder {
public:
    explicit SlotRecorder(dz::Value& slot, dz::Value responder = dz::Value()) : slot_(slot), saved_(slot) {
        auto* calls = new dz::Array<dz::ValueArray*>();
        log_.set(dz::Value(calls));
        dz::Value respond = responder.isNull() ? saved_ : responder;
        slot = dz::Value(dz::makeClosure([calls, respond](std::span<const dz::Value> args) {
            auto* call = new dz::ValueArray();
            call->items.assign(args.begin(), args.end());
            calls->items.push_back(call);
            return dz::call(respond, args);
        }));
    }
    ~SlotRecorder() { slot_ = saved_; }
    SlotRecorder(const SlotRecorder&) = delete;
    SlotRecorder& operator=(const SlotRecorder&) = delete;

    int count() const { return calls()->length(); }
    dz::Value argument(int call, int index) const { return calls()->items[call]->get(index); }
    // Argument i of the last call, and how many the last call had.
    const dz::Value& arg(size_t i) const { return (*calls()->items.back())[i]; }
    size_t argCount() const { return calls()->items.back()->size(); }

private:
    dz::Array<dz::ValueArray*>* calls() const {
        return static_cast<dz::Array<dz::ValueArray*>*>(log_.get().object());
    }

    dz::Value& slot_;
    dz::Value saved_;
    dz::Root log_;
};

} // namespace support
