#pragma once
#include "dizrt/Array.h"
#include "dizrt/Collector.h"
#include "dizrt/Function.h"
#include "dizrt/Thrown.h"
#include <gtest/gtest.h>
#include <string>

namespace text_testing {

inline std::string text(const dz::Value& v) {
    return v.isNull() ? std::string("<null>") : std::string(dz::toText(v).view());
}

// The text of what a call throws, or "nothing".
template <class F> std::string thrownBy(F&& f) {
    try {
        f();
    } catch (const dz::Thrown& t) {
        return text(t.value());
    }
    return "nothing";
}

// Stands in for one primitive slot while it lives: records each call's arguments and answers with the
// given function (the real primitive when none is given). The log is rooted, so the collector keeps it.
struct SlotSpy {
    dz::Value& slot;
    dz::Value original;
    dz::Root log{dz::Value(new dz::ValueArray())};

    explicit SlotSpy(dz::Value& slot, dz::Value answer = dz::Value()) : slot(slot), original(slot) {
        dz::Value respond = answer.isNull() ? original : answer;
        auto* calls = static_cast<dz::ValueArray*>(log.get().object());
        slot = dz::Value(dz::makeClosure([calls, respond](std::span<const dz::Value> args) {
            auto* arguments = new dz::ValueArray();
            arguments->items.assign(args.begin(), args.end());
            calls->items.push_back(dz::Value(arguments));
            return dz::call(respond, args);
        }));
    }
    ~SlotSpy() { slot = original; }

    int calls() const { return static_cast<dz::ValueArray*>(log.get().object())->length(); }
    dz::Value argument(int call, int index) const {
        auto* calls = static_cast<dz::ValueArray*>(log.get().object());
        return static_cast<dz::ValueArray*>(calls->items[call].object())->get(index);
    }
};

// A function value that answers one fixed value.
inline dz::Value answering(dz::Value value) {
    return dz::Value(dz::makeClosure([value](std::span<const dz::Value>) { return value; }));
}

} // namespace text_testing
