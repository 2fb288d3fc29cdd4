/*
 * Tests which object the stage reports under a stage point. The fixture stacks two 100x100 sprites
 * at the origin, adding lower first so that upper sits on top. Each test then changes visibility,
 * mouse flags, transforms or a scroll rectangle and checks which id `idUnder` returns.
 */
#include "DisplayFixture.h"

namespace {

using namespace display_testing;

// Which object input at a stage point goes to, as the native hit test decides.
struct HitTesting : DisplayFixture {
    Sprite* lower = box(new Sprite(), 100, 100);
    Sprite* upper = box(new Sprite(), 100, 100);
    void SetUp() override {
        stage->addChild(lower);
        stage->addChild(upper);
    }
};

TEST_F(HitTesting, TheTopmostObjectTakesThePointAndTheBareStageTakesTheRest) {
    EXPECT_EQ(idUnder(50, 50), upper->dizID);
    EXPECT_EQ(idUnder(500, 500), stage->dizID);
    // A point outside the stage gives 0, not the stage's own id.
    EXPECT_EQ(idUnder(-5, 5), 0);
}

TEST_F(HitTesting, PassesOverInvisibleObjects) {
    upper->dizSetVisible(false);
    EXPECT_EQ(idUnder(50, 50), lower->dizID);
}

TEST_F(HitTesting, PassesOverObjectsWhoseMouseIsDisabledButNotTheirChildren) {
    auto* child = box(new Sprite(), 10, 10);
    upper->addChild(child);
    upper->dizSetMouseEnabled(false);
    EXPECT_EQ(idUnder(50, 50), lower->dizID);
    // Disabling upper's mouse lets (50,50) fall through to lower, but the child at (5,5) still
    // takes its own hit.
    EXPECT_EQ(idUnder(5, 5), child->dizID);
}

TEST_F(HitTesting, AContainerWithoutMouseChildrenTakesItsChildrensHits) {
    auto* holder = new Sprite();
    auto* picture = box(new Shape(), 20, 20);
    holder->addChild(picture);
    holder->dizSetX(200);
    stage->addChild(holder);
    EXPECT_EQ(idUnder(210, 10), picture->dizID);
    holder->dizSetMouseChildren(false);
    EXPECT_EQ(idUnder(210, 10), holder->dizID);
    holder->dizSetMouseEnabled(false);
    EXPECT_EQ(idUnder(210, 10), stage->dizID);
    // Moved to x 0, the holder now lies over upper at (10,10), but with its mouse and
    // mouseChildren off it lets the point fall through to upper.
    holder->dizSetX(0);
    EXPECT_EQ(idUnder(10, 10), upper->dizID);
    // Adding the holder again moves it to the top of the stage, and the result still does not
    // change.
    stage->addChild(holder);
    EXPECT_EQ(idUnder(10, 10), upper->dizID);
}

TEST_F(HitTesting, FollowsNestedTransforms) {
    auto* outer = new Sprite();
    outer->dizSetX(300);
    outer->dizSetScaleX(2);
    auto* inner = box(new Sprite(), 10, 10);
    inner->dizSetY(100);
    inner->dizSetRotation(90);
    outer->addChild(inner);
    stage->addChild(outer);
    // inner covers x 280..300, y 100..110 on the stage.
    EXPECT_EQ(idUnder(285, 105), inner->dizID);
    EXPECT_EQ(idUnder(305, 105), stage->dizID);
    EXPECT_EQ(idUnder(285, 111), stage->dizID);
    // The shape-flag test agrees with `idUnder` near the far corner of the 280..300 by 100..110
    // area.
    EXPECT_TRUE(inner->hitTestPoint(299, 109, true));
}

TEST_F(HitTesting, PointsClippedByAScrollRectangleMissTheContent) {
    upper->dizSetVisible(false);
    // The 10x10 scroll rectangle keeps only lower's top-left corner hittable, so (50,50) falls to
    // the stage.
    lower->dizSetScrollRect(new diz::geom::Rectangle(0, 0, 10, 10));
    EXPECT_EQ(idUnder(5, 5), lower->dizID);
    EXPECT_EQ(idUnder(50, 50), stage->dizID);
}

} // namespace
