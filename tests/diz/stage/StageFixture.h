#pragma once
#include "diz/Loader.h"
#include "diz/Timer.h"
#include "diz/display/Sprite.h"
#include "diz/display/Stage.h"
#include "diz/events/Event.h"
#include "dizrt/Record.h"
#include "support/SlotRecorder.h"
#include "support/ThrownText.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace stage_testing {

using diz::Timer;
using diz::display::Sprite;
using diz::display::Stage;
using diz::events::Event;
using support::text;
using support::thrownBy;
using Lines = std::vector<std::string>;

// A primitive of the harness, bound like any other.
inline dz::Value harness(const char* name, int argc) {
    return dz::Value(diz::Loader::load(name, argc));
}

// Moves the engine clock on; it is virtual from the first call, so only tests move it.
inline double advance(double seconds) {
    return dz::toFloat(dz::call(harness("harness_advance_clock", 1), {seconds}));
}

// A native event record with the given fields.
inline dz::Record* record(std::initializer_list<std::pair<const char*, dz::Value>> fields) {
    auto* made = new dz::Record();
    for (const auto& [name, value] : fields)
        made->set(name, value);
    return made;
}

// A headless stage on a stage node of its own, driven as the native loop drives it; no engine timer
// runs at the start of a test.
template <class S = Stage> struct StageHarness {
    StageHarness() {
        advance(0);
        Timer::sRunningTimers = new dz::Array<Timer*>();
    }

    S* stage = new S(dz::call(harness("harness_create_stage", 2), {0, 0}), 0, 0);

    // Hands the record to the stage's handler through the native side; answers its "result".
    int32_t send(dz::Record* event) {
        return dz::toInt(dz::call(harness("harness_send_record", 2), {stage->dizHandle, dz::Value(event)}));
    }
    int32_t send(int32_t type) { return send(record({{"type", type}})); }
    // The wake-up time the stage last handed the native side.
    double nextWake() { return dz::toFloat(dz::call(harness("harness_next_wake", 1), {stage->dizHandle})); }
    // Lets one frame period pass and polls, so a frame is drawn when the stage is active.
    void pollAfterFrame() {
        advance(stage->dizFramePeriod);
        send(9);
    }
};

template <class S = Stage> struct StageFixtureOf : testing::Test, StageHarness<S> {};
using StageFixture = StageFixtureOf<>;

// Listeners and stand-ins that write into one shared log.
struct EventLog {
    Lines lines;

    dz::Value listener(const std::string& who) {
        return dz::makeClosure([this, who](std::span<const dz::Value> args) {
            auto* e = static_cast<Event*>(args[0].object());
            lines.push_back(text(e->dizGetType()) + "@" + who);
            return dz::Value();
        });
    }
    void listen(diz::display::DisplayObject* object, const std::string& who,
                std::initializer_list<const char*> types) {
        for (const char* type : types)
            object->addEventListener(type, listener(who));
    }
    // A function value that logs its name when called.
    dz::Value marker(const std::string& name) {
        return dz::makeClosure([this, name](std::span<const dz::Value>) {
            lines.push_back(name);
            return dz::Value();
        });
    }
};

} // namespace stage_testing
