/*
 * Tests what sets sprites and movie clips apart: their text and scene kind, a movie clip timeline
 * that stays put, and dragging through the stage. The stage holds one drag object and its grab
 * offset, and `dizDrag` moves that object to a pointer position.
 */
#include "DisplayFixture.h"
#include "diz/display/MovieClip.h"
#include "diz/geom/Point.h"

namespace {

using namespace display_testing;
using diz::display::MovieClip;
using diz::geom::Point;
using diz::geom::Rectangle;

struct Sprites : DisplayFixture {};

// A member-less registered subclass that checks derived classes still read as "Sprite".
class Component : public Sprite {
    DZ_CLASS(Component)
public:
    explicit Component(dz::EmptyTag e) : Sprite(e) {}
    Component() = default;
};
DZ_NO_MEMBERS(Component)
DZ_DEFINE_CLASS(Component, "test.Component", &Sprite::info, nullptr);

TEST_F(Sprites, AreNamedAfterTheirTypeAndDerivedClassesStaySprites) {
    EXPECT_EQ(text(dz::Value(new Sprite())).rfind("Sprite ", 0), 0u);
    EXPECT_EQ(text(dz::Value(new Component())).rfind("Sprite ", 0), 0u);
    EXPECT_EQ(text(dz::Value(new MovieClip())).rfind("MovieClip ", 0), 0u);
    EXPECT_EQ(scene(new Sprite())["kind"].string, "container");
    EXPECT_EQ(scene(new Shape())["kind"].string, "object");
}

TEST_F(Sprites, MovieClipsHaveATimelineThatNeverMoves) {
    auto* clip = new MovieClip();
    clip->gotoAndStop(dz::Value(5));
    clip->play();
    // Each timeline field reads 0, whatever is written to it.
    for (const char* name : {"currentFrame", "totalFrames", "framesLoaded"}) {
        clip->setFieldByName(name, dz::Value(3));
        EXPECT_EQ(dz::toInt(clip->getFieldByName(name)), 0) << name;
    }
    clip->setFieldByName("mTotalFrames", dz::Value(4));
    // framesLoaded follows the stored total-frame field rather than the value written to its own
    // name.
    EXPECT_EQ(dz::toInt(clip->getFieldByName("framesLoaded")), 4);
    EXPECT_FALSE(clip->enabled);
}

TEST_F(Sprites, DragOnlyWhileOnTheStage) {
    auto* s = new Sprite();
    // Starting a drag before the sprite is on the stage leaves no drag object.
    s->startDrag(true);
    stage->addChild(s);
    EXPECT_EQ(stage->dizDragObject, nullptr);
    s->startDrag();
    EXPECT_EQ(stage->dizDragObject, s);
    auto* other = new Sprite();
    stage->addChild(other);
    // Stopping from a different sprite still clears the stage's single drag object.
    other->stopDrag();
    EXPECT_EQ(stage->dizDragObject, nullptr);
}

TEST_F(Sprites, ALockedDragCentresTheSpriteWithinTheBounds) {
    auto* s = box(new Sprite(), 100, 50);
    stage->addChild(s);
    s->startDrag(true, new Rectangle(0, 0, 200, 100));
    // Locked to its centre, the 100x50 sprite aims at x 500-50 = 450, which is clamped to the
    // bound's 200. Its y is 40-25 = 15, which lies inside 0..100.
    stage->dizDrag(new Point(500, 40));
    EXPECT_EQ(s->dizGetX(), 200);
    EXPECT_EQ(s->dizGetY(), 15);
}

TEST_F(Sprites, AFreeDragKeepsTheGrabOffsetInTheParentsFrame) {
    auto* holder = new Sprite();
    holder->dizSetX(100);
    holder->dizSetScaleX(2);
    stage->addChild(holder);
    auto* s = new Sprite();
    holder->addChild(s);
    s->dizSetX(10);
    movePointer(130, 0);
    s->startDrag();
    // The pointer at stage x 130 is (130-100)/2 = 15 in the holder's frame, and the sprite is at
    // 10, so the offset is 10-15 = -5.
    EXPECT_EQ(stage->dizDragOffsetX, -5);
    stage->dizDrag(new Point(170, 20));
    // The stage point (170,20) is (35,20) in the holder; adding the -5 offset gives x 30.
    EXPECT_EQ(s->dizGetX(), 30);
    EXPECT_EQ(s->dizGetY(), 20);
}

} // namespace
