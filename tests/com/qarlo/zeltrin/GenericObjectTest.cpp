/*
 * Checks the base piece class. It tears down its bitmaps once, the first time it or an ancestor
 * leaves the stage, and it learns at construction whether touch is supported. It also turns a
 * quarter turn about its centre and exposes its fields by name. piece() builds one with the off
 * and on bitmaps present or absent, so the teardown counts can be compared case by case.
 */
#include "com/qarlo/zeltrin/GenericObject.h"
#include "GameTesting.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "diz/display/Graphics.h"
#include "diz/geom/Matrix.h"
#include "dizrt/Collector.h"

using namespace game_testing;
using com::qarlo::zeltrin::BitmapContainer;
using com::qarlo::zeltrin::GenericObject;

namespace {

using GenericObjectTest = GameStage;

GenericObject* piece(bool off, bool on) {
    auto* made = new GenericObject();
    if (off) made->addChild(made->objectOff = new BitmapContainer("assets/images/icons/numbers/1_off.png"));
    if (on) made->addChild(made->objectOn = new BitmapContainer("assets/images/icons/numbers/1_on.png"));
    return made;
}

TEST_F(GenericObjectTest, IsDestroyedTheFirstTimeItLeavesTheStage) {
    struct Case {
        bool off, on;
        int destroyed;
        long firstCollections, laterCollections;
    };
    // Across the cases, destroyed equals the number of bitmaps present and collection requests
    // rise by five per bitmap on the first removal. A second removal adds nothing, and the
    // children stay attached.
    const Case cases[] = {{true, true, 2, 10, 0}, {false, true, 1, 5, 0}, {false, false, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.off << c.on);
        GenericObject* made = piece(c.off, c.on);
        root->addChild(made);
        long before = dz::collectionRequests();
        root->removeChild(made);
        EXPECT_EQ(made->destroyed, c.destroyed);
        EXPECT_EQ(dz::collectionRequests() - before, c.firstCollections);
        root->addChild(made);
        before = dz::collectionRequests();
        root->removeChild(made);
        EXPECT_EQ(made->destroyed, c.destroyed);
        EXPECT_EQ(dz::collectionRequests() - before, c.laterCollections);
        EXPECT_EQ(made->dizGetNumChildren(), int(c.off) + int(c.on));
    }
}

TEST_F(GenericObjectTest, IsDestroyedWhenAnAncestorLeavesTheStage) {
    auto* holder = new diz::display::Sprite();
    GenericObject* made = piece(true, true);
    holder->addChild(made);
    root->addChild(holder);
    root->removeChild(holder);
    EXPECT_EQ(made->destroyed, 2);
    // Destroying releases each bitmap's data and leaves the containers' bmp fields null.
    EXPECT_EQ(made->objectOn->bmp, nullptr);
    EXPECT_EQ(made->objectOff->bmp, nullptr);
}

TEST_F(GenericObjectTest, KnowsAtConstructionWhetherTouchIsSupported) {
    EXPECT_TRUE(piece(false, false)->mMultiTouch);
    WithoutTouchSupport noTouch;
    EXPECT_FALSE(piece(false, false)->mMultiTouch);
}

TEST_F(GenericObjectTest, RotatesAQuarterTurnAboutItsCentre) {
    GenericObject* made = piece(false, false);
    made->dizGetGraphics()->beginFill(0xff0000);
    made->dizGetGraphics()->drawRect(0, 0, 100, 50);
    root->addChild(made);
    // The piece is a 100 by 50 box turned about its centre (50, 25). With a = 0, b = 1, c = −1 and
    // d = 0, the offset is tx = 50 − (0·50 − 1·25) = 75 and ty = 25 − (1·50 + 0·25) = −25, and the
    // piece's own x, y and rotation take these values.
    diz::geom::Matrix* m = dz::fromValue<diz::geom::Matrix*>(
        dz::call(made->getFieldByName("rotateAroundPoint"), {dz::Value(90)}));
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->a, 0, 1e-12);
    EXPECT_NEAR(m->b, 1, 1e-12);
    EXPECT_NEAR(m->c, -1, 1e-12);
    EXPECT_NEAR(m->d, 0, 1e-12);
    EXPECT_NEAR(m->tx, 75, 1e-9);
    EXPECT_NEAR(m->ty, -25, 1e-9);
    EXPECT_NEAR(made->dizGetX(), 75, 1e-9);
    EXPECT_NEAR(made->dizGetY(), -25, 1e-9);
    EXPECT_NEAR(made->dizGetRotation(), 90, 1e-9);
}

TEST_F(GenericObjectTest, FieldsAreWrittenAndListedByName) {
    GenericObject* made = piece(false, false);
    // Writes by name convert the value: 2.7 truncates to 2, and 0 becomes false.
    made->setFieldByName("destroyed", dz::Value(2.7));
    made->setFieldByName("mMultiTouch", dz::Value(0));
    EXPECT_EQ(made->destroyed, 2);
    EXPECT_FALSE(made->mMultiTouch);
    auto* names = new dz::StringArray();
    made->listFieldNames(names);
    EXPECT_EQ(text(dz::Value(names)).rfind("[objectOff,objectOn,destroyed,mMultiTouch,", 0), 0u);
}

} // namespace
