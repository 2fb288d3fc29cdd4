/*
 * Tests two timing helpers. wakeDelay raises every delay under one millisecond to 0.001 seconds,
 * including zero, negatives, NaN and minus infinity, and passes longer ones through unchanged.
 * waitMilliseconds turns a deadline minus now into whole milliseconds, capped at the given limit.
 */
#include "stage/WakeTime.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using diz::stage::waitMilliseconds;
using diz::stage::wakeDelay;

constexpr double inf = std::numeric_limits<double>::infinity();

TEST(WakeTime, DelaysAreNeverBelowOneMillisecondAndHugeOnesStay) {
    struct Case {
        double seconds, delay;
    };
    for (Case c : {Case{0, 0.001}, Case{-1, 0.001}, Case{std::nan(""), 0.001}, Case{1e-9, 0.001},
                   Case{-inf, 0.001}, Case{0.02, 0.02}, Case{315000000, 315000000}, Case{inf, inf}})
        EXPECT_EQ(wakeDelay(c.seconds), c.delay) << c.seconds;
}

TEST(WakeTime, WaitsAreWholeMillisecondsWithinTheCap) {
    struct Case {
        double deadline, now;
        int milliseconds;
    };
    // A past or equal deadline waits 0, and a wait of 0.1 ms (1.0001 against 1.0) still counts as
    // 1. A span of 2e300 seconds or an infinite deadline is held at the cap of 250.
    for (Case c : {Case{1.0, 1.0, 0}, Case{0.5, 1.0, 0}, Case{1.0001, 1.0, 1}, Case{1.02, 1.0, 20},
                   Case{315000000, 0, 250}, Case{inf, 0, 250}, Case{1e300, -1e300, 250}})
        EXPECT_EQ(waitMilliseconds(c.deadline, c.now, 250), c.milliseconds) << c.deadline << " " << c.now;
}

} // namespace
