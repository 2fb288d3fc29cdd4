/*
 * Drives a managed stage the way a host loop would, with its begin-render, end-render and wake
 * hooks replaced by name. One log therefore records hook calls and stage events in order. The
 * fixture starts the virtual clock, empties the running timer list and sets 30 frames per second.
 * Every wake the stage hands over is kept, so it can be compared with what the native side stored.
 */
#include "diz/display/ManagedStage.h"
#include "StageFixture.h"
#include "diz/Lib.h"

namespace {

using namespace stage_testing;
using diz::display::ManagedStage;

// A host loop's view: a managed stage with its three hooks replaced by name, logging into one list.
struct Host : testing::Test {
    EventLog log;
    std::vector<double> wakes;
    ManagedStage* stage;

    Host() {
        advance(0);
        Timer::sRunningTimers = new dz::Array<Timer*>();
        stage = diz::Lib::createManagedStage(320, 480);
        stage->setFieldByName("beginRender", log.marker("begin"));
        stage->setFieldByName("endRender", log.marker("end"));
        stage->setFieldByName("setNextWake", dz::makeClosure([this](std::span<const dz::Value> args) {
                                  wakes.push_back(dz::toFloat(args[0]));
                                  return dz::Value();
                              }));
        log.listen(stage, "stage", {"resize", "enterFrame"});
        stage->dizSetFrameRate(30);
    }
    ~Host() override { diz::Lib::dizStage = nullptr; }

    double nativeWake() { return dz::toFloat(dz::call(harness("harness_next_wake", 1), {stage->dizHandle})); }
};

TEST_F(Host, ResizePumpsARecordThatTheStageHandlesAtOnce) {
    // A second passes first, so the overdue frame is drawn inside its own begin/end pair before
    // the resize event. The resize then gets a pair of its own.
    advance(1);
    stage->resize(320, 480);
    EXPECT_EQ(log.lines, (Lines{"begin", "enterFrame@stage", "end", "resize@stage", "begin", "end"}));
    ASSERT_EQ(wakes.size(), 1u);
    EXPECT_DOUBLE_EQ(wakes[0], nativeWake());
    EXPECT_EQ(diz::Lib::dizStage, stage);
}

TEST_F(Host, EveryRecordPollsFirstSoDueTimersFireBeforeIt) {
    // A first poll settles the frame due since construction, so afterwards the log holds only what
    // the focus record causes.
    stage->pumpEvent(record({{"type", 9}}));
    log.lines.clear();
    // A zero-interval timer is due at once and must run before the record's own broadcast.
    auto* timer = new Timer(0);
    timer->run = log.marker("timer").object()->asFunction();
    stage->addEventListener("gotInputFocus", log.listener("stage"));
    stage->pumpEvent(record({{"type", 22}}));
    EXPECT_EQ(log.lines, (Lines{"timer", "gotInputFocus@stage"}));
    EXPECT_DOUBLE_EQ(wakes.back(), nativeWake());
}

TEST_F(Host, RenderHooksBracketEveryRequestEvenWhenInactive) {
    stage->pumpEvent(record({{"type", 21}}));
    log.lines.clear();
    advance(1);
    // While deactivated, no enterFrame is broadcast, but the hooks are still called in begin/end
    // pairs.
    stage->pumpEvent(record({{"type", 14}}));
    EXPECT_EQ(log.lines, (Lines{"begin", "end", "begin", "end"}));
}

TEST_F(Host, QuitIsTheHostsToSetAndThrownValuesReachThePump) {
    // With no quit hook set, nothing runs, yet a wake is still handed over.
    stage->sendQuit();
    EXPECT_EQ(wakes.size(), 1u);
    stage->onQuit = log.marker("quit").object()->asFunction();
    stage->sendQuit();
    EXPECT_EQ(log.lines.back(), "quit");
    stage->addEventListener("resize", dz::makeClosure([](std::span<const dz::Value>) -> dz::Value {
                                dz::throwString("host sees this");
                            }));
    // The throw reaches the caller and hands over no wake, so the count stays at the two from the
    // quit calls.
    EXPECT_EQ(thrownBy([&] { stage->resize(10, 10); }), "host sees this");
    EXPECT_EQ(wakes.size(), 2u);
}

} // namespace
