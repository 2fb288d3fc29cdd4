/*
 * Tests for ObjectsScroller, each run on the StripOnStage fixture, which puts the strip on the
 * stage with its arrows at y 16 and taps near either end. The strip is checked only through its
 * public fields, its children and its by-name field table. The tests cover the setup when the
 * strip first reaches the stage, a tap that cannot page, removing its items through the
 * removeObjects field, and setting and listing fields by name.
 */
#include "com/qarlo/zeltrin/ObjectsScroller.h"
#include "StripTesting.h"
#include "diz/display/Bitmap.h"
#include "diz/display/Shape.h"

using namespace game_testing;
using com::qarlo::zeltrin::ObjectsScroller;

namespace {

using Strip = StripOnStage<ObjectsScroller>;

TEST_F(Strip, SetsItselfUpOnceWhenItFirstReachesTheStage) {
    // The count is checked before show() so that the checks after it prove that adding the strip
    // to the stage, not constructing it, builds the three children.
    EXPECT_EQ(strip->dizGetNumChildren(), 0);
    show();
    EXPECT_EQ(text(strip->dizGetName()), "objectScroller");
    ASSERT_EQ(strip->dizGetNumChildren(), 3);
    EXPECT_EQ(strip->getChildAt(0), strip->objectsContainer);
    EXPECT_EQ(strip->getChildAt(1), strip->arrowLeft);
    EXPECT_EQ(strip->getChildAt(2), strip->arrowRight);
    EXPECT_EQ(strip->getChildByName("arrowLeft"), strip->arrowLeft);
    EXPECT_EQ(strip->getChildByName("arrowRight"), strip->arrowRight);
    EXPECT_EQ(strip->arrowLeft->dizGetX(), 11);
    EXPECT_EQ(strip->arrowRight->dizGetX(), 931);
    EXPECT_EQ(strip->arrowRight->dizGetY(), 16);
    EXPECT_FALSE(strip->arrowLeft->dizGetMouseChildren());
    EXPECT_TRUE(strip->mMultiTouch);
    // The left arrow starts dimmed at 0.4 alpha and the right one at full alpha.
    EXPECT_EQ(arrowAlphas(), std::pair(0.4, 1.0));

    // Taking the strip off the stage and adding it again must not build a second set: the count
    // stays 3 and the left arrow's Bitmap still shows the same bitmap data.
    root->removeChild(strip);
    root->addChild(strip);
    EXPECT_EQ(strip->dizGetNumChildren(), 3);
    EXPECT_EQ(strip->arrowLeft->bmp->bitmapData, strip->arrowLeft->bd);
}

TEST_F(Strip, ATapThatCannotPageOnlyClearsStartX) {
    show();
    // The container is moved off its start so that any page move from a tap would change
    // containerX.
    strip->objectsContainer->dizSetX(131);
    // The log is made before the taps, so its empty played() list at the end shows that neither
    // tap played a sound.
    SoundLog sounds;
    for (bool right : {true, false}) {
        // startX is set again on each pass so that each tap's own clearing to 0 is what the check
        // sees.
        strip->startX = 300;
        right ? tapRight() : tapLeft();
        EXPECT_EQ(strip->startX, 0);
    }
    // settle() runs the frames a page move would take, so a move started by either tap would have
    // shown up in containerX.
    settle();
    EXPECT_EQ(containerX(), 131);
    EXPECT_TRUE(sounds.played().empty());
}

TEST_F(Strip, RemovingItsItemsKeepsTheContainerWhereItIs) {
    show();
    for (int i = 0; i < 3; ++i)
        strip->objectsContainer->addChild(new diz::display::Shape());
    strip->objectsContainer->dizSetX(-850);
    // A non-zero startX and a container far from 0 make both the reset of startX and the container
    // staying put visible.
    strip->startX = 77;
    // removeObjects is reached through the field table and called with no arguments.
    dz::call(strip->getFieldByName("removeObjects"));
    EXPECT_EQ(strip->objectsContainer->dizGetNumChildren(), 0);
    EXPECT_EQ(strip->startX, 0);
    EXPECT_EQ(containerX(), -850);
}

TEST_F(Strip, FieldsByName) {
    strip->setFieldByName("startX", dz::Value(5));
    // A string given to the image field leaves it null, while startX takes the number as it is.
    strip->setFieldByName("arrowLeft", dz::Value("not an image"));
    EXPECT_EQ(strip->startX, 5);
    EXPECT_EQ(strip->arrowLeft, nullptr);
    auto* names = new dz::StringArray();
    strip->listFieldNames(names);
    // rfind with position 0 tests only that the list starts with these names in this order; names
    // after "added" are not checked.
    EXPECT_EQ(text(dz::Value(names))
                  .rfind("[startX,startY,vSpacing,hSpacing,arrowLeft,arrowRight,objectsContainer,"
                         "mMultiTouch,soundChannel,sound,added,",
                         0),
              0u);
}

} // namespace
