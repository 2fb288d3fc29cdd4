/*
 * Tests how the stage routes native event records, with the input routing methods overridden so
 * each call is logged instead of acted on. Most records go through the harness's send, which
 * reaches the handler through the native side and returns the record's result. A few tests call
 * the processing method directly to get the wake time it returns. The type code decides the route:
 * keys, mouse, focus and change go to their routing methods, touches are tracked by id, and
 * rotation, character and quit records go to their hooks.
 */
#include "StageFixture.h"
#include "diz/display/TouchInfo.h"
#include <cmath>
#include <limits>

namespace {

using namespace stage_testing;
using diz::display::TouchInfo;

// A stage that logs what the dispatch hands to the input routing.
struct RecordingStage : Stage {
    using Stage::Stage;
    // Set by the fixture before any record is sent; each routing override writes through it.
    Lines* log = nullptr;
    // Every touch info handed over, null ones included, so tests can compare identities across
    // begin, move and end.
    std::vector<TouchInfo*> infos;

    void dizOnTouch(dz::Object*, dz::String type, TouchInfo* info) override {
        infos.push_back(info);
        log->push_back(text(type) + (info ? "" : " null") +
                       " live=" + std::to_string(dizTouchInfo->items.size()));
    }
    void dizOnMouse(dz::Object*, dz::String type, bool fromMouse) override {
        log->push_back(text(type) + (fromMouse ? " mouse" : " touch"));
    }
    void dizOnKey(dz::Object*, dz::String type) override { log->push_back(text(type)); }
    void dizOnFocus(dz::Object*) override { log->push_back("focus"); }
    void dizOnChange(dz::Object*) override { log->push_back("change"); }
};

struct Dispatch : StageFixtureOf<RecordingStage> {
    Lines log;
    Dispatch() { stage->log = &log; }
    using StageHarness::send;
};

TEST_F(Dispatch, EveryRecordEndsByHandingOverTheWakeUpTime) {
    const double inf = std::numeric_limits<double>::infinity();
    // Missing, negative, out-of-range, non-finite and non-numeric types must all be ignored by the
    // routing and still end with a wake.
    const std::pair<const char*, dz::Record*> records[] = {
        {"no type", record({})},
        {"-1", record({{"type", -1}})},
        {"0", record({{"type", 0}})},
        {"13", record({{"type", 13}})},
        {"18", record({{"type", 18}})},
        {"24", record({{"type", 24}})},
        {"NaN", record({{"type", std::nan("")}})},
        {"infinity", record({{"type", inf}})},
        {"1e300", record({{"type", 1e300}})},
        {"a word", record({{"type", "poll"}})},
    };
    support::SlotRecorder wakes(Stage::diz_stage_set_next_wake);
    for (const auto& [name, event] : records) {
        double answer = stage->dizDoProcessStageEvent(event);
        // For every record, argument 1 of the wake slot must equal the value the method returns.
        EXPECT_DOUBLE_EQ(dz::toFloat(wakes.arg(1)), answer) << name;
    }
    EXPECT_EQ(wakes.count(), static_cast<int>(std::size(records)));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(stage->getFieldByName("dizProcessStageEvent").isObject());
    // The by-name processing field is a function that answers null, unlike the direct method,
    // which returns a number.
    EXPECT_TRUE(dz::call(stage->getFieldByName("dizProcessStageEvent"), {dz::Value(record({}))}).isNull());
}

TEST_F(Dispatch, CodesReachTheirOperations) {
    const std::pair<dz::Value, const char*> cases[] = {
        {1, "keyDown"},         {3, "keyUp"},       {4, "mouseMove mouse"},
        {5, "mouseDown mouse"}, {6, "click mouse"}, {7, "mouseUp mouse"},
        {11, "focus"},          {19, "change"},     {7.9, "mouseUp mouse"},
    };
    for (const auto& [type, expected] : cases) {
        log.clear();
        send(record({{"type", type}}));
        EXPECT_EQ(log, (Lines{expected})) << text(type);
    }
}

TEST_F(Dispatch, TouchesAreKeptFromBeginToEndAndThePrimaryOneAlsoActsAsTheMouse) {
    // Only records carrying 0x8000 also produce mouse calls, as the expected log shows for the
    // first begin and both ends.
    send(record({{"type", 15}, {"value", 3}, {"flags", 0x8000}}));
    // A second begin for id 3 replaces the kept info with a new one, which is why infos[0] and
    // infos[1] differ while the live count stays 1.
    send(record({{"type", 15}, {"value", 3}}));
    send(record({{"type", 16}, {"value", 3}}));
    // Id 9 never began, so its move is routed with a null info.
    send(record({{"type", 16}, {"value", 9}}));
    // The end is routed while the touch still counts as live, and only then is it dropped. The
    // repeated end finds nothing and is routed with null.
    send(record({{"type", 17}, {"value", 3}, {"flags", 0x8000 | 1}}));
    send(record({{"type", 17}, {"value", 3}, {"flags", 0x8000}}));
    EXPECT_EQ(log, (Lines{"touchBegin live=1", "mouseDown touch", "touchBegin live=1", "touchMove live=1",
                          "touchMove null live=1", "touchEnd live=1", "mouseUp touch", "touchEnd null live=0",
                          "mouseUp touch"}));
    ASSERT_EQ(stage->infos.size(), 6u);
    EXPECT_NE(stage->infos[0], stage->infos[1]);
    EXPECT_EQ(stage->infos[2], stage->infos[1]);
    EXPECT_EQ(stage->infos[4], stage->infos[1]);
    EXPECT_TRUE(stage->dizTouchInfo->items.empty());
}

TEST_F(Dispatch, TheRotationQuestionGoesToTheHook) {
    // With the default hook, which accepts code 1, the answer is 2. For code 3 the hook refuses,
    // and the record's preset result of 7 comes back unchanged.
    EXPECT_EQ(send(record({{"type", 12}, {"value", 1}})), 2);
    EXPECT_EQ(send(record({{"type", 12}, {"value", 3}, {"result", 7}})), 7);
    dz::Function* saved = Stage::shouldRotateInterface;
    // A null hook throws at call time rather than being skipped. The saved hook is restored
    // afterwards because it is a static shared by all tests.
    Stage::shouldRotateInterface = nullptr;
    EXPECT_EQ(thrownBy([&] { send(record({{"type", 12}, {"value", 1}})); }), "Null Function Pointer");
    Stage::shouldRotateInterface = saved;
}

TEST_F(Dispatch, CharacterAndQuitRecordsGoToTheirHooksWhenSet) {
    // With no hook set, character and quit records are dropped without reaching the routing.
    send(2);
    send(10);
    EXPECT_TRUE(log.empty());
    dz::Value got;
    stage->onKey = dz::makeClosure([&got](std::span<const dz::Value> args) {
        auto* seen = new dz::ValueArray();
        seen->items.assign(args.begin(), args.end());
        got = dz::Value(seen);
        return dz::Value();
    });
    dz::Root keep(dz::Value(stage->onKey));
    send(record({{"type", 2}, {"code", 65.5}, {"down", "yes"}, {"char", 97}, {"flags", 2}}));
    // The hook gets code, down, char and flags in that order, passed through as given: 65.5 is not
    // truncated and "yes" is not turned into a boolean.
    EXPECT_EQ(text(got), "[65.5,yes,97,2]");
    EventLog calls;
    stage->onQuit = calls.marker("quit").object()->asFunction();
    send(10);
    EXPECT_EQ(calls.lines, (Lines{"quit"}));
}

TEST_F(Dispatch, InputFocusBroadcastsReachChildrenBeforeTheirParentsAndTheStageLast) {
    EventLog events;
    auto* parent = new Sprite();
    auto* child = new Sprite();
    parent->addChild(child);
    stage->addChild(parent);
    for (auto [object, who] : {std::pair<diz::display::DisplayObject*, const char*>{stage, "stage"},
                               {parent, "parent"},
                               {child, "child"}})
        events.listen(object, who, {"gotInputFocus", "lostInputFocus"});
    // Type 22 sends gotInputFocus and 23 sends lostInputFocus, each reaching the deepest child
    // first, then its parent, then the stage.
    send(22);
    send(23);
    EXPECT_EQ(events.lines, (Lines{"gotInputFocus@child", "gotInputFocus@parent", "gotInputFocus@stage",
                                   "lostInputFocus@child", "lostInputFocus@parent", "lostInputFocus@stage"}));
}

TEST_F(Dispatch, AThrownValueLeavesBeforeTheWakeUpTime) {
    stage->addEventListener("resize", dz::makeClosure([](std::span<const dz::Value>) -> dz::Value {
                                dz::throwString("listener failed");
                            }));
    support::SlotRecorder wakes(Stage::diz_stage_set_next_wake);
    // The resize listener's throw leaves the processing before the wake is handed over, so the
    // slot sees no call.
    EXPECT_EQ(thrownBy([&] { send(8); }), "listener failed");
    EXPECT_EQ(wakes.count(), 0);
}

} // namespace
