/*
 * Checks Expo's two exponential easing equations at fixed progress values, and that the runtime
 * registry exposes them by name as read-only class fields.
 */
#include "motion/Expo.h"
#include "dizrt/Registry.h"
#include <gtest/gtest.h>

namespace {

using motion::Expo;

TEST(Expo, FollowsThePublishedEquations) {
    struct Case {
        double k, out, inOut;
    };
    // out: 1 - 2^(-10k), exactly 1 at the end; in-out: 2^(10(2k-1))/2 in the first half,
    // (2 - 2^(-10(2k-1)))/2 in the second, exactly 0 and 1 at the ends.
    const Case cases[] = {
        {0, 0, 0},
        {0.1, 0.5, 0.001953125},
        {0.25, 0.8232233047033631, 0.015625},
        {0.5, 0.96875, 0.5},
        {0.75, 0.99447572827198, 0.984375},
        {0.9, 0.998046875, 0.998046875},
        {1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_NEAR(Expo::easeOut->calculate(c.k), c.out, 1e-12);
        EXPECT_NEAR(Expo::easeInOut->calculate(c.k), c.inOut, 1e-12);
    }
    // Beyond the 1e-12 tolerance, the ends must match exactly, so an animation lands on its start
    // and end values.
    EXPECT_EQ(Expo::easeOut->calculate(1), 1.0);
    EXPECT_EQ(Expo::easeInOut->calculate(1), 1.0);
    EXPECT_EQ(Expo::easeInOut->calculate(0), 0.0);
}

TEST(Expo, EquationsAreReadByNameAndCannotBeReplaced) {
    const dz::ClassInfo* info = dz::findClass("motion.Expo");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(dz::getClassField(info, "easeOut").object(), Expo::easeOut);
    EXPECT_EQ(dz::getClassField(info, "easeInOut").object(), Expo::easeInOut);
    // Assigning any value, even an empty one, must throw rather than replace the shared equation.
    EXPECT_ANY_THROW(dz::setClassField(info, "easeOut", dz::Value()));
}

} // namespace
