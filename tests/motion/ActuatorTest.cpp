/*
 * Tests Actuator against a record's "x" field, tweened from the value it finds there toward an end
 * record's value. Each Tween builds one Actuator and counts its completion callbacks. play feeds
 * it frame times in order, optionally overwriting x first, to show what each update reads and
 * writes.
 */
#include "motion/Actuator.h"
#include "dizrt/Convert.h"
#include "dizrt/Record.h"
#include "motion/Expo.h"
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using motion::Actuator;
using motion::Expo;

// A tween of a record's "x", counting its completions.
struct Tween {
    dz::Record* target = new dz::Record();
    int completions = 0;
    Actuator* actuator;

    // x is set to from before the Actuator exists; madeAt is the clock time that the delay and the
    // duration count from.
    Tween(double from, double to, double duration, double madeAt) {
        target->set("x", dz::Value(from));
        auto* ends = new dz::Record();
        ends->set("x", dz::Value(to));
        actuator = new Actuator(target, duration, ends, madeAt);
        actuator->onComplete(dz::makeClosure([this](std::span<const dz::Value>) {
                                 ++completions;
                                 return dz::Value();
                             }),
                             nullptr);
    }
    double x() const { return dz::toFloat(target->get("x")); }
};

struct Frame {
    double time;
    std::optional<double> writtenBefore; // someone else writes x before this frame
    double x;
    int completions;
};

void play(Tween& t, std::initializer_list<Frame> frames) {
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.time);
        // Writing before update lets a frame show whether the Actuator takes up or overwrites a
        // value it did not write.
        if (f.writtenBefore) t.target->set("x", dz::Value(*f.writtenBefore));
        t.actuator->update(f.time);
        EXPECT_NEAR(t.x(), f.x, 1e-9);
        EXPECT_EQ(t.completions, f.completions);
    }
}

TEST(Actuator, StartsFromWhereTheTargetStandsAtTheFirstFrameAfterItsDelay) {
    Tween t(100, 300, 4, 10);
    t.actuator->delay(0.5);
    // The delay ends at 10.5, so at 10.9 k = 0.4 / 4 = 0.1, where the default equation gives 0.5
    // and moves 50 halfway to 300; at 11.5 and 12.5, k is 0.25 and 0.5.
    play(t, {
                {10.4, 50, 50, 0},                           // still waiting: nothing read or written
                {10.9, {}, 50 + 0.5 * 250, 0},               // starts from 50; a tenth of the time
                {11.5, 0, 50 + 0.8232233047033631 * 250, 0}, // the start is not read again
                {12.5, {}, 50 + 0.96875 * 250, 0},
                {20, {}, 300, 1},
                {21, 7, 7, 1}, // ended: writes nothing more, completes once
            });
}

TEST(Actuator, FollowsTheChosenEquation) {
    Tween t(0, 1000, 2, 0);
    t.actuator->ease(Expo::easeInOut);
    // At 0.5 of 2 seconds k = 0.25, where in-out gives 0.015625, hence 15.625 of 1000.
    play(t, {{0.5, {}, 15.625, 0}, {1, {}, 500, 0}, {1.5, {}, 984.375, 0}, {2, {}, 1000, 1}});

    Tween fallback(0, 1000, 2, 0);
    // A null equation falls back to one giving 0.5 at k = 0.1, the same value the first test's
    // default gives there.
    fallback.actuator->ease(nullptr);
    play(fallback, {{0.2, {}, 500, 0}});
}

TEST(Actuator, WritesTheEndValueExactly) {
    // 0.3 + 1 * (0.9 - 0.3) is not 0.9 in floating point.
    Tween t(0.3, 0.9, 1, 0);
    t.actuator->update(0.5);
    t.actuator->update(1);
    EXPECT_EQ(t.x(), 0.9);
}

TEST(Actuator, PassesItsParametersToTheCompletionHandler) {
    Tween t(0, 1, 1, 0);
    std::vector<int32_t> seen;
    t.actuator->onComplete(dz::makeClosure([&](std::span<const dz::Value> args) {
                               for (const dz::Value& a : args)
                                   seen.push_back(dz::toInt(a));
                               return dz::Value();
                           }),
                           new dz::IntArray{4, 5});
    t.actuator->update(2);
    EXPECT_EQ(seen, (std::vector<int32_t>{4, 5}));
}

} // namespace
