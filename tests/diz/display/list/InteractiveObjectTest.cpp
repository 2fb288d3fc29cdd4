/*
 * Tests how an interactive object keeps its mouse and soft-keyboard settings, and how reads and
 * writes by name reach them.
 */
#include "DisplayFixture.h"

namespace {

using namespace display_testing;

struct Interactive : DisplayFixture {};

TEST_F(Interactive, KeepsMouseEnabledOnTheProgramSideAndTellsTheNodeOnWrites) {
    auto* s = box(new Sprite(), 10, 10);
    stage->addChild(s);
    EXPECT_TRUE(s->dizGetMouseEnabled());
    EXPECT_FALSE(s->doubleClickEnabled);
    EXPECT_EQ(idUnder(5, 5), s->dizID);
    s->dizSetMouseEnabled(false);
    // Turning the mouse off is visible by name and also reaches the node, so the hit test now
    // misses.
    EXPECT_FALSE(dz::toBool(s->getFieldByName("mouseEnabled")));
    EXPECT_NE(idUnder(5, 5), s->dizID);
    // Writing the raw field by name turns the getter back on but does not reach the node, so the
    // hit test keeps missing.
    s->setFieldByName("dizMouseEnabled", dz::Value(true));
    EXPECT_TRUE(s->dizGetMouseEnabled());
    EXPECT_NE(idUnder(5, 5), s->dizID);
}

TEST_F(Interactive, SoftKeyboardSettingsLiveOnTheNode) {
    auto* s = new Sprite();
    EXPECT_FALSE(s->dizGetNeedsSoftKeyboard());
    EXPECT_TRUE(s->dizSetNeedsSoftKeyboard(true));
    EXPECT_TRUE(dz::toBool(s->getFieldByName("needsSoftKeyboard")));
    s->setFieldByName("moveForSoftKeyboard", dz::Value(true));
    EXPECT_TRUE(s->dizGetMoveForSoftKeyboard());
    // Asking for the soft keyboard still returns false, even with needsSoftKeyboard set.
    EXPECT_FALSE(s->requestSoftKeyboard());
}

TEST_F(Interactive, AreTheirOwnStopsAndShapesAreNot) {
    auto* s = new Sprite();
    EXPECT_EQ(s->dizAsInteractiveObject(), s);
    EXPECT_EQ((new Shape())->dizAsInteractiveObject(), nullptr);
}

} // namespace
