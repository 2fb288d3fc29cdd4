/*
 * Tests engine timers on the virtual clock: when a timer is due, how its due time moves on, the
 * wake time computed from running timers, delayed calls, stopping, and creation by name. The
 * fixture starts the virtual clock and replaces the running list, so each test begins with no
 * timers. Due times are in milliseconds, while the clock is in seconds.
 */
#include "StageFixture.h"
#include "diz/Lib.h"
#include "dizrt/Registry.h"

namespace {

using namespace stage_testing;

struct Timers : testing::Test {
    Timers() {
        advance(0);
        Timer::sRunningTimers = new dz::Array<Timer*>();
    }
    // A timer whose runs are counted, due at the given time in milliseconds.
    Timer* counted(double interval, double fireAt, int* runs) {
        auto* timer = new Timer(interval);
        // Overwrites the due time the constructor set, so checks can be made against fixed
        // numbers.
        timer->mFireAt = fireAt;
        timer->run = dz::makeClosure([runs](std::span<const dz::Value>) {
            ++*runs;
            return dz::Value();
        });
        return timer;
    }
};

TEST_F(Timers, RunOnTheEngineClockOneIntervalAfterTheyAreMade) {
    double made = Timer::GetMS();
    auto* timer = new Timer(100);
    // The first run is due one interval after creation, in milliseconds.
    EXPECT_DOUBLE_EQ(timer->mFireAt, made + 100);
    EXPECT_TRUE(timer->mRunning);
    double clock = advance(0.25);
    EXPECT_DOUBLE_EQ(Timer::GetMS(), clock * 1000);
    // getTimer is the clock stamp in seconds times 1000, truncated to int32.
    EXPECT_EQ(diz::Lib::getTimer(), static_cast<int32_t>(Timer::stamp() * 1000));
}

TEST_F(Timers, FireWhenDueAndMoveOnByTheirInterval) {
    int runs = 0;
    Timer* timer = counted(100, 2100, &runs);
    // 2099 is one millisecond early. At 2100 the timer fires and the due time moves on by exactly
    // one interval, to 2200.
    timer->dizCheck(2099);
    EXPECT_EQ(runs, 0);
    timer->dizCheck(2100);
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(timer->mFireAt, 2200);
}

TEST_F(Timers, ALateTimerCatchesUpOneIntervalPerCheck) {
    int runs = 0;
    Timer* timer = counted(100, 2000, &runs);
    for (int check = 0; check < 6; ++check)
        timer->dizCheck(2350);
    EXPECT_EQ(runs, 4);
}

TEST_F(Timers, NeverFireTwiceForOneDueTime) {
    // With a zero or negative interval, the due time still moves past the check time but no later
    // than 1001. A second check in the same millisecond therefore does not fire again.
    for (double interval : {0.0, -50.0}) {
        int runs = 0;
        Timer* timer = counted(interval, 1000, &runs);
        timer->dizCheck(1000);
        timer->dizCheck(1000);
        EXPECT_EQ(runs, 1) << interval;
        timer->dizCheck(1001);
        EXPECT_EQ(runs, 2) << interval;
        timer->stop();
    }
}

TEST_F(Timers, NextWakeIsTheTimeToTheEarliestDueTimerWithinTheLimit) {
    int runs = 0;
    double now = Timer::GetMS();
    // With no timers, the limit itself comes back; a timer due beyond the limit does not change
    // that.
    EXPECT_DOUBLE_EQ(Timer::dizNextWake(1000), 1000);
    Timer* later = counted(10, now + 2000, &runs);
    EXPECT_DOUBLE_EQ(Timer::dizNextWake(1000), 1000);
    Timer* soon = counted(10, now + 250, &runs);
    EXPECT_DOUBLE_EQ(Timer::dizNextWake(1000), 250);
    counted(10, now - 1, &runs);
    // An overdue timer gives 0 rather than a negative time, and computing the wake runs nothing.
    EXPECT_DOUBLE_EQ(Timer::dizNextWake(1000), 0);
    EXPECT_EQ(runs, 0);
    later->stop();
    soon->stop();
}

TEST_F(Timers, DelayedCallsRunOnceAndTheOneAfterAStoppedTimerWaitsForTheNextPass) {
    Lines log;
    auto note = [&log](std::string name) {
        return dz::makeClosure([&log, name](std::span<const dz::Value>) {
            log.push_back(name);
            return dz::Value();
        });
    };
    Timer* first = Timer::delay(note("first"), 0);
    // Both delayed calls are due at once, but one pass runs only the first. The second runs on a
    // later pass, and both are off the list at the end.
    Timer::delay(note("second"), 0);
    Timer::dizCheckTimers();
    EXPECT_EQ(log, (Lines{"first"}));
    EXPECT_FALSE(first->mRunning);
    Timer::dizCheckTimers();
    Timer::dizCheckTimers();
    EXPECT_EQ(log, (Lines{"first", "second"}));
    EXPECT_EQ(Timer::sRunningTimers->length(), 0);
}

TEST_F(Timers, StoppingTwiceLeavesTheListAsAfterTheFirstStop) {
    auto* kept = new Timer(10);
    auto* stopped = new Timer(10);
    // The second stop must not remove another timer from the list.
    stopped->stop();
    stopped->stop();
    ASSERT_EQ(Timer::sRunningTimers->length(), 1);
    EXPECT_EQ((*Timer::sRunningTimers)[0], kept);
}

TEST_F(Timers, ANullRunFailsAfterTheDueTimeHasMovedOn) {
    auto* timer = new Timer(100);
    timer->mFireAt = 500;
    timer->run = nullptr;
    // The due time moves on to 600 before the null run throws, so a later check at 500 will not
    // reach it again.
    EXPECT_EQ(thrownBy([&] { timer->dizCheck(500); }), "Null Function Pointer");
    EXPECT_DOUBLE_EQ(timer->mFireAt, 600);
}

TEST_F(Timers, RegisterTheirWorkByName) {
    // Created through the registry with no arguments; one pass then runs the function set by name
    // exactly once.
    auto* timer = static_cast<Timer*>(dz::createInstance(dz::findClass("diz.Timer"), {}));
    int runs = 0;
    timer->setFieldByName("run", dz::makeClosure([&runs](std::span<const dz::Value>) {
                              ++runs;
                              return dz::Value();
                          }));
    Timer::dizCheckTimers();
    EXPECT_EQ(runs, 1);
}

} // namespace
