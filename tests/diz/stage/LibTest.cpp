/*
 * Tests the entry class's statics: the stage and root clip it hands out, the one-time create
 * guard, the timer in milliseconds, links, posted callbacks and window flags. Each test starts
 * from the Entry fixture, which clears the stage, the root clip and the init flag, so earlier
 * tests leave nothing behind in them. Reads by name go through the registry and must behave like
 * the direct calls.
 */
#include "diz/Lib.h"
#include "StageFixture.h"
#include "diz/display/MovieClip.h"
#include "dizrt/Registry.h"
#include <cmath>

namespace {

using namespace stage_testing;
using diz::Lib;

// The entry's statics as start-up leaves them, before any window.
struct Entry : testing::Test {
    Entry() {
        Lib::dizStage = nullptr;
        Lib::dizCurrent = nullptr;
        Lib::sIsInit = false;
    }
    ~Entry() override {
        Lib::dizStage = nullptr;
        Lib::dizCurrent = nullptr;
    }
};

TEST_F(Entry, TheStageCannotBeReachedBeforeThereIsOne) {
    const char* message = "Error : stage can't be accessed until init is called";
    // The same message comes from the direct getter, from exit and from reading "stage" by name.
    EXPECT_EQ(thrownBy([] { Lib::dizGetStage(); }), message);
    EXPECT_EQ(thrownBy([] { Lib::exit(); }), message);
    EXPECT_EQ(thrownBy([] { dz::getClassField(&Lib::info, "stage"); }), message);
}

TEST_F(Entry, TheRootClipIsMadeOnceAndJoinsTheStageOnce) {
    diz::display::MovieClip* clip = Lib::dizGetCurrent();
    // The clip is cached, so a second call returns it instead of making another; without a stage
    // it stays off-stage.
    EXPECT_EQ(Lib::dizGetCurrent(), clip);
    EXPECT_EQ(clip->dizGetStage(), nullptr);
    auto* stage = new Stage(dz::call(harness("harness_create_stage", 2), {0, 0}), 0, 0);
    Lib::dizSetCurrentStage(stage);
    // Clearing the cache forces a new clip, and this time it is added to the stage. The call on
    // the next line must not add it again, so the stage keeps exactly one child.
    Lib::dizCurrent = nullptr;
    diz::display::MovieClip* onStage = Lib::dizGetCurrent();
    Lib::dizGetCurrent();
    EXPECT_EQ(stage->dizGetNumChildren(), 1);
    EXPECT_EQ(onStage->dizGetStage(), stage);
    // Writing null to "current" by name leaves the same on-stage clip readable.
    dz::setClassField(&Lib::info, "current", dz::Value());
    EXPECT_EQ(dz::getClassField(&Lib::info, "current").object(), onStage);
}

TEST_F(Entry, ASecondCreateIsRefusedBeforeAnythingChanges) {
    // With the init flag already set, create must throw before it writes any size field, so
    // initWidth keeps the 7 set here.
    Lib::sIsInit = true;
    Lib::initWidth = 7;
    EXPECT_EQ(
        thrownBy([] { Lib::create(nullptr, 1, 2, {}, {}, {}, {}, {}, nullptr); }),
        "diz.Lib.create called multiple times. This function is automatically called by the project code.");
    EXPECT_EQ(Lib::initWidth, 7);
}

TEST_F(Entry, TheTimerIsTheEngineClockInWholeMilliseconds) {
    const std::pair<double, int32_t> cases[] = {
        {1.2345, 1234}, {0, 0}, {-0.0015, -1}, {1e12, 0}, {std::nan(""), 0}, {INFINITY, 0},
    };
    for (const auto& [clock, expected] : cases) {
        support::SlotRecorder stamp(Timer::diz_time_stamp, support::answering(dz::Value(clock)));
        EXPECT_EQ(Lib::getTimer(), expected) << clock;
    }
    // A null clock answer also reads as 0.
    support::SlotRecorder none(Timer::diz_time_stamp, support::answering(dz::Value()));
    EXPECT_EQ(Lib::getTimer(), 0);
}

TEST_F(Entry, LinksOpenTheRequestsAddressOnly) {
    support::SlotRecorder opened(Lib::diz_get_url, support::answering(dz::Value()));
    auto* request = record({{"url", "http://example.invalid/page"}});
    // The "_blank" target is passed in, but only the address reaches the native call, as its
    // single argument.
    dz::call(dz::getClassField(&Lib::info, "getURL"), {dz::Value(request), "_blank"});
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.argCount(), 1u);
    EXPECT_EQ(text(opened.arg(0)), "http://example.invalid/page");
    EXPECT_EQ(thrownBy([] { Lib::getURL(nullptr, dz::String()); }), "Lib.getURL : null request");
}

TEST_F(Entry, CallbacksPostedRunAtOnce) {
    EventLog log;
    // The callback runs during the post itself, not on a later pass.
    Lib::postUICallback(log.marker("posted").object()->asFunction());
    EXPECT_EQ(log.lines, (Lines{"posted"}));
    EXPECT_EQ(thrownBy([] { Lib::postUICallback(nullptr); }), "Null Function Pointer");
}

TEST_F(Entry, WindowFlagsReadByName) {
    const std::pair<const char*, int32_t> flags[] = {
        {"FULLSCREEN", 1}, {"BORDERLESS", 2}, {"RESIZABLE", 4},    {"HARDWARE", 8},
        {"VSYNC", 16},     {"HW_AA", 32},     {"HW_AA_HIRES", 96},
    };
    for (const auto& [name, value] : flags)
        EXPECT_EQ(dz::toInt(dz::getClassField(&Lib::info, name)), value) << name;
}

} // namespace
