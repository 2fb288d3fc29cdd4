/*
 * Checks DisplayObject behaviour through the fixture's headless stage: naming, forwarding
 * properties to the native node, and the size and rotation arithmetic. It also covers copies
 * handed out for scroll rectangles, filters, matrices, colour transforms and transforms, plus
 * background, mask, point conversion, hit tests and pixel bounds. The remaining tests cover stage
 * membership, read-only fields, graphics and blend mode, and the field list order. Most tests use
 * the fixture's box helper to give an object an extent without vector drawing.
 */
#include "DisplayFixture.h"
#include "diz/display/BlendMode.h"
#include "diz/display/Graphics.h"
#include "diz/display/PixelSnapping.h"
#include "diz/geom/ColorTransform.h"
#include "diz/geom/Matrix.h"
#include "diz/geom/Point.h"
#include "diz/geom/Transform.h"
#include <cmath>

namespace {

using namespace display_testing;
using diz::display::BlendMode;
using diz::geom::Point;
using diz::geom::Rectangle;

struct DisplayObjects : DisplayFixture {};

TEST_F(DisplayObjects, AreNamedByTypeAndNodeIdOnTheNode) {
    auto* shape = new Shape();
    // A new object's text is its type and node id, and the node's dump holds the same name and id.
    std::string expected = "Shape " + std::to_string(shape->dizID);
    EXPECT_EQ(text(dz::Value(shape)), expected);
    EXPECT_EQ(scene(shape)["name"].string, expected);
    EXPECT_EQ(scene(shape)["id"].number, shape->dizID);
    shape->setFieldByName("name", dz::Value(12));
    // A number written to name by field becomes its text, here 12.
    EXPECT_EQ(text(dz::Value(shape)), "12");
    EXPECT_NE((new Shape())->dizID, shape->dizID);
}

TEST_F(DisplayObjects, ForwardEveryPlainPropertyToTheNode) {
    auto* s = box(new Sprite(), 10, 20);
    struct Case {
        const char* name;
        double written;
        double read;
    } cases[] = {
        {"x", 4.5, 4.5},   {"y", -3, -3},      {"scaleX", 2, 2},       {"alpha", 2, 2},
        {"width", 40, 40}, {"height", 10, 10}, {"rotation", 370, 370},
    };
    // Each write by name returns the value written, and reading it back gives it unchanged: alpha
    // 2 is not clamped and rotation 370 is not wrapped.
    for (const auto& c : cases) {
        EXPECT_EQ(dz::toFloat(s->setFieldByName(c.name, dz::Value(c.written))), c.written) << c.name;
        EXPECT_DOUBLE_EQ(dz::toFloat(s->getFieldByName(c.name)), c.read) << c.name;
    }
    s->setFieldByName("visible", dz::Value(false));
    EXPECT_FALSE(dz::toBool(s->getFieldByName("visible")));
    s->setFieldByName("cacheAsBitmap", dz::Value(true));
    EXPECT_TRUE(s->dizGetCacheAsBitmap());
}

TEST_F(DisplayObjects, RotationIsInDegreesAndSizeScales) {
    auto* s = box(new Sprite(), 100, 50);
    s->dizSetRotation(90);
    // A 100 by 50 box turned 90 degrees measures 50 wide and 100 high in its parent's space.
    EXPECT_NEAR(s->dizGetWidth(), 50, 1e-9);
    EXPECT_NEAR(s->dizGetHeight(), 100, 1e-9);
    auto* t = box(new Sprite(), 100, 50);
    t->dizSetWidth(300);
    // Width 300 on a 100-wide box is reached through scaleX 3.
    EXPECT_DOUBLE_EQ(t->dizGetScaleX(), 3);
    EXPECT_DOUBLE_EQ(t->dizGetWidth(), 300);
    auto* empty = new Sprite();
    empty->dizSetWidth(300);
    // With no extent, a width write changes nothing: width stays 0 and scaleX stays 1.
    EXPECT_EQ(empty->dizGetWidth(), 0);
    EXPECT_EQ(empty->dizGetScaleX(), 1);
}

// Width and height read the extent in the parent's space, so setting either gives that extent
// whatever the rotation, scale or skew.
TEST_F(DisplayObjects, SizeSetOnATurnedOrSkewedObjectReadsBack) {
    struct Case {
        double rotation, scaleX, skew;
        bool width;
        double value;
    } cases[] = {
        {90, 1, 0, true, 100},  {90, 1, 0, false, 30},  {30, 1, 0, true, 250},   {30, 2, 0, false, 40},
        {45, 1, 0, true, 300},  {45, 1, 0, false, 20},  {45, -1, 0, true, 20},   {0, 1, 0.5, true, 200},
        {0, 1, 0.5, false, 10}, {30, 1, 0.5, true, 60}, {89.9, 1, 0, true, 100}, {-30, 0, 0, false, 80},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh 100 by 50 box and may add a skew to the matrix's c. For
        // example, turned 90 degrees the box measures 50 wide, and after writing width 100 it
        // reads 100 while rotation stays 90. The cases include scaleX 0 and -1.
        auto* s = box(new Sprite(), 100, 50);
        s->dizSetRotation(c.rotation);
        s->dizSetScaleX(c.scaleX);
        if (c.skew != 0) {
            auto* m = s->dizGetMatrix();
            m->c += c.skew;
            s->dizSetMatrix(m);
        }
        // Rotation is read after the skew is applied, so the check compares against the value the
        // size write must keep, not the case's input.
        double rotation = s->dizGetRotation();
        if (c.width)
            s->dizSetWidth(c.value);
        else
            s->dizSetHeight(c.value);
        std::string what =
            std::to_string(c.rotation) + (c.width ? " width " : " height ") + std::to_string(c.value);
        EXPECT_NEAR(c.width ? s->dizGetWidth() : s->dizGetHeight(), c.value, 1e-9) << what;
        EXPECT_NEAR(s->dizGetRotation(), rotation, 1e-9) << what;
        if (c.skew != 0) {
            // A size write on a skewed box must leave the skew in c.
            EXPECT_NE(s->dizGetMatrix()->c, 0) << what << ": the skew survives";
        }
    }
}

TEST_F(DisplayObjects, KeepCopiesOfScrollRectAndGrid) {
    auto* s = new Sprite();
    EXPECT_EQ(s->dizGetScrollRect(), nullptr);
    EXPECT_EQ(s->dizGetScale9Grid(), nullptr);
    auto* r = new Rectangle(1, 2, 30, 40);
    EXPECT_EQ(s->dizSetScrollRect(r), r);
    auto* first = s->dizGetScrollRect();
    auto* second = s->dizGetScrollRect();
    // Each read is a fresh copy, distinct from the argument and from the previous read.
    EXPECT_NE(first, second);
    EXPECT_NE(first, r);
    r->width = 99;
    first->height = 99;
    // Changing the argument or a read copy after the write leaves the stored rectangle at 30 by
    // 40, and width still follows its 30.
    EXPECT_EQ(s->dizGetScrollRect()->width, 30);
    EXPECT_EQ(s->dizGetScrollRect()->height, 40);
    EXPECT_DOUBLE_EQ(s->dizGetWidth(), 30);
    s->setFieldByName("scale9Grid", dz::Value("not a rectangle"));
    // A value that is not a rectangle is stored as null.
    EXPECT_EQ(s->dizGetScale9Grid(), nullptr);
    s->dizSetScrollRect(nullptr);
    // Removing the scroll rectangle removes the extent it gave, so width falls to 0.
    EXPECT_EQ(s->dizGetWidth(), 0);
}

TEST_F(DisplayObjects, KeepFiltersAsClonesAndNeverHandOutTheirOwn) {
    auto* s = new Sprite();
    EXPECT_EQ(s->dizGetFilters()->length(), 0);
    auto* filter = new Point(1, 2);
    auto* given = new dz::ValueArray{dz::Value(filter)};
    // The setter returns the array it was given. What it stores, and what a read returns, are
    // clones of each element; Point serves here because it can be cloned.
    EXPECT_EQ(s->dizSetFilters(dz::Value(given)).object(), given);
    auto* read = s->dizGetFilters();
    ASSERT_EQ(read->length(), 1);
    auto* copy = dynamic_cast<Point*>(read->items[0].object());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, filter);
    // The read copy also differs from the element held in dizFilters.
    EXPECT_NE(copy, s->dizFilters->items[0].object());
    EXPECT_EQ(copy->y, 2);
    s->dizSetFilters(dz::Value());
    // Writing null clears dizFilters, yet a read still gives an empty array, not null.
    EXPECT_EQ(s->dizFilters, nullptr);
    EXPECT_EQ(s->dizGetFilters()->length(), 0);
}

TEST_F(DisplayObjects, AFilterWithoutCloneFailsTheWriteAfterTheCopiesBeforeIt) {
    auto* s = new Sprite();
    auto* given = new dz::ValueArray{dz::Value(new Point()), dz::Value(5), dz::Value(new Point())};
    EXPECT_EQ(thrownBy([&] { s->dizSetFilters(dz::Value(given)); }), "Null Function Pointer");
    ASSERT_NE(s->dizFilters, nullptr);
    // The write stops at 5, which has no clone, but the copy of the first Point made before it
    // stays in dizFilters.
    EXPECT_EQ(s->dizFilters->length(), 1);
}

TEST_F(DisplayObjects, ReadTheBackgroundOnlyWhenItsFlagIsSet) {
    auto* s = new Sprite();
    EXPECT_TRUE(s->dizGetBG().isNull());
    s->dizSetBG(dz::Value(0x123456));
    // After a set, the background reads back as that value; writing null by name makes it read
    // null again.
    EXPECT_EQ(dz::toInt(s->dizGetBG()), 0x123456);
    s->setFieldByName("opaqueBackground", dz::Value());
    EXPECT_TRUE(s->getFieldByName("opaqueBackground").isNull());
}

TEST_F(DisplayObjects, KeepTheMaskItselfAndReadOnlyItByName) {
    auto* s = new Sprite();
    auto* m = new Shape();
    EXPECT_TRUE(s->getFieldByName("mask").isNull());
    s->setFieldByName("mask", dz::Value(m));
    EXPECT_EQ(s->getFieldByName("mask").object(), m);
    s->setFieldByName("mask", dz::Value(new Point()));
    // Only a display object is kept as mask: a Shape reads back as the same object, and a Point
    // reads back null.
    EXPECT_TRUE(s->getFieldByName("mask").isNull());
}

TEST_F(DisplayObjects, ConvertPointsWithoutTouchingTheArgument) {
    auto* p = new Sprite();
    auto* c = new Sprite();
    stage->addChild(p);
    p->addChild(c);
    p->dizSetX(100);
    p->dizSetScaleX(2);
    c->dizSetY(10);
    c->dizSetRotation(90);
    auto* global = new Point(120, 30);
    // Traced: p at x 100 with scaleX 2 maps (120, 30) to (10, 30) in p's space. Removing c's y of
    // 10 gives (10, 20), and undoing the 90 degree turn gives (20, -10).
    auto* local = c->globalToLocal(global);
    EXPECT_NE(local, global);
    // The argument keeps its coordinates, and the result is a new Point.
    EXPECT_EQ(global->x, 120);
    EXPECT_NEAR(local->x, 20, 1e-9);
    EXPECT_NEAR(local->y, -10, 1e-9);
    auto* back = c->localToGlobal(local);
    EXPECT_NEAR(back->x, 120, 1e-9);
    EXPECT_NEAR(back->y, 30, 1e-9);
    EXPECT_EQ(thrownBy([&] { c->globalToLocal(nullptr); }), "DisplayObject.globalToLocal : null argument");
}

TEST_F(DisplayObjects, HitTestPointIsABoundsTestInStageSpace) {
    auto* p = box(new Sprite(), 50, 50);
    stage->addChild(p);
    p->dizSetX(100);
    p->dizSetScaleY(2);
    // The box spans stage x 100 to 150 and, scaled by 2, y 0 to 100. So (120, 90) is inside, (120,
    // 110) is below it and (90, 10) is left of it.
    EXPECT_TRUE(p->hitTestPoint(120, 90));
    EXPECT_FALSE(p->hitTestPoint(120, 110));
    EXPECT_FALSE(p->hitTestPoint(90, 10));
    // An object with no extent never hits.
    EXPECT_FALSE((new Sprite())->hitTestPoint(0, 0));
}

TEST_F(DisplayObjects, ReadMatricesAndColourTransformsAsFreshValues) {
    auto* p = new Sprite();
    auto* c = new Sprite();
    p->addChild(c);
    p->dizSetX(10);
    c->dizSetY(5);
    c->dizSetScaleX(3);
    auto* own = c->dizGetMatrix();
    EXPECT_EQ(own->a, 3);
    EXPECT_EQ(own->tx, 0);
    EXPECT_EQ(own->ty, 5);
    auto* whole = c->dizGetConcatenatedMatrix();
    // The own matrix holds scaleX 3 and y 5, and the concatenated one adds the parent's x of 10.
    EXPECT_EQ(whole->tx, 10);
    p->dizSetAlpha(0.5);
    auto* ct = new diz::geom::ColorTransform(1, 0.5, 1, 0.5, 10, 0, 0, 0);
    c->dizSetColorTransform(ct);
    auto* own_ct = c->dizGetColorTransform();
    EXPECT_NE(own_ct, ct);
    EXPECT_EQ(own_ct->greenMultiplier, 0.5);
    EXPECT_EQ(own_ct->redOffset, 10);
    // The colour transform is stored as a copy, and its alpha multiplier of 0.5 is what alpha
    // reads.
    EXPECT_EQ(c->dizGetAlpha(), 0.5);
    // The concatenated alpha multiplies the parent's 0.5 by the child's 0.5, giving 0.25.
    EXPECT_EQ(c->dizGetConcatenatedColorTransform()->alphaMultiplier, 0.25);
}

TEST_F(DisplayObjects, ReportPixelBoundsInWholeStagePixels) {
    auto* s = box(new Sprite(), 10.5, 10);
    s->dizSetX(0.25);
    auto* bounds = s->dizGetPixelBounds();
    EXPECT_EQ(bounds->x, 0);
    // The box spans x 0.25 to 10.75, and the pixel bounds round out to whole pixels: x 0 and width
    // 11.
    EXPECT_EQ(bounds->width, 11);
    EXPECT_EQ(bounds->height, 10);
}

TEST_F(DisplayObjects, AreOnAStageOnlyWhenTheirChainEndsThere) {
    auto *top = new Sprite(), *inner = new Sprite();
    top->addChild(inner);
    EXPECT_EQ(inner->dizGetStage(), nullptr);
    stage->addChild(top);
    // inner reaches the stage only once its top ancestor is added, and the stage reports itself as
    // its own stage.
    EXPECT_EQ(inner->dizGetStage(), stage);
    EXPECT_EQ(stage->dizGetStage(), stage);
}

TEST_F(DisplayObjects, IgnoreWritesOfReadOnlyPropertiesByName) {
    auto* c = new Sprite();
    stage->addChild(c);
    for (const char* name : {"stage", "mouseX", "mouseY", "parent"})
        c->setFieldByName(name, dz::Value(7));
    // Writes of 7 by name to read-only fields are dropped, so stage and parent still give the
    // stage.
    EXPECT_EQ(c->getFieldByName("stage").object(), stage);
    EXPECT_EQ(c->getFieldByName("parent").object(), stage);
    movePointer(30, 40);
    // mouseX follows the pointer moved by the fixture. c sits at the origin, so it reads the
    // pointer's x of 30.
    EXPECT_EQ(dz::toFloat(c->getFieldByName("mouseX")), 30);
}

TEST_F(DisplayObjects, HandOutANewTransformEachReadAndCopyOneOnWrite) {
    auto* a = new Sprite();
    auto* b = new Sprite();
    // Each read builds a new Transform.
    EXPECT_NE(a->dizGetTransform(), a->dizGetTransform());
    a->dizSetX(7);
    a->dizSetColorTransform(new diz::geom::ColorTransform(0.5));
    b->setFieldByName("transform", dz::Value(a->dizGetTransform()));
    // Writing a transform by name copies its x and colour transform into b.
    EXPECT_EQ(b->dizGetX(), 7);
    EXPECT_EQ(b->dizGetColorTransform()->redMultiplier, 0.5);
    EXPECT_EQ(thrownBy([&] { b->dizSetTransform(nullptr); }), "DisplayObject.transform : null argument");
}

TEST_F(DisplayObjects, KeepOneGraphicsAndReadBlendModesAsNewValues) {
    auto* s = new Shape();
    auto* g = s->dizGetGraphics();
    EXPECT_EQ(s->getFieldByName("graphics").object(), g);
    s->setFieldByName("graphics", dz::Value());
    // graphics cannot be replaced by name: writing null leaves the same Graphics.
    EXPECT_EQ(s->dizGetGraphics(), g);
    EXPECT_EQ(s->dizGetBlendMode()->index, 0);
    s->dizSetBlendMode(BlendMode::MULTIPLY);
    dz::EnumValue* read = s->dizGetBlendMode();
    EXPECT_NE(read, BlendMode::MULTIPLY);
    // Each blend mode read is a new enum value, equal to the one written by enumEq but not the
    // same object.
    EXPECT_TRUE(dz::enumEq(read, BlendMode::MULTIPLY));
    EXPECT_EQ(thrownBy([&] { s->setFieldByName("blendMode", dz::Value(diz::display::PixelSnapping::AUTO)); }),
              "DisplayObject.blendMode : null argument");
    // A value of another enum type is refused with the null-argument text, and the mode stays
    // MULTIPLY.
    EXPECT_TRUE(dz::enumEq(s->dizGetBlendMode(), BlendMode::MULTIPLY));
}

TEST_F(DisplayObjects, ListTheirFieldsInTheDocumentedOrder) {
    auto* names = new dz::StringArray();
    (new Shape())->listFieldNames(names);
    std::vector<std::string> listed;
    for (auto& n : names->items)
        listed.push_back(std::string(n.view()));
    std::vector<std::string> expected = {"alpha",
                                         "blendMode",
                                         "cacheAsBitmap",
                                         "filters",
                                         "graphics",
                                         "height",
                                         "mask",
                                         "mouseX",
                                         "mouseY",
                                         "name",
                                         "dizHandle",
                                         "opaqueBackground",
                                         "parent",
                                         "rotation",
                                         "scale9Grid",
                                         "scaleX",
                                         "scaleY",
                                         "scrollRect",
                                         "stage",
                                         "transform",
                                         "visible",
                                         "width",
                                         "x",
                                         "y",
                                         "dizFilters",
                                         "dizGraphicsCache",
                                         "dizID",
                                         "dizParent",
                                         "dizScale9Grid",
                                         "dizScrollRect",
                                         "dizEventMap",
                                         "dizTarget"};
    // The list must match exactly: public properties first, then the internal diz fields. Adding
    // or reordering a field fails here.
    EXPECT_EQ(listed, expected);
}

} // namespace
