/*
 * Tests the transform view of a display object. Its matrix and colour transform are read as new
 * copies and take effect only when assigned back. The concatenated matrix is read-only, and a
 * transform over a null object throws.
 */
#include "diz/geom/Transform.h"
#include "DisplayFixture.h"
#include "diz/geom/ColorTransform.h"
#include "diz/geom/Matrix.h"

namespace {

using namespace display_testing;
using diz::geom::Matrix;
using diz::geom::Transform;

struct Transforms : DisplayFixture {};

TEST_F(Transforms, ReadFreshMatricesAndApplyOnlyWhatIsAssignedBack) {
    auto* s = new Sprite();
    auto* t = s->dizGetTransform();
    auto* first = t->dizGetMatrix();
    // Each read builds a new Matrix, so editing `first` does not move the sprite until it is
    // assigned back.
    EXPECT_NE(first, t->dizGetMatrix());
    first->tx = 40;
    EXPECT_EQ(s->dizGetX(), 0);
    EXPECT_EQ(t->dizSetMatrix(first), first);
    EXPECT_EQ(s->dizGetX(), 40);
    EXPECT_EQ(s->dizGetTransform()->dizGetMatrix()->tx, 40);
}

TEST_F(Transforms, WorkByNameAndIgnoreWritesOfReadOnlyViews) {
    auto* s = new Sprite();
    auto* t = s->dizGetTransform();
    t->setFieldByName("matrix", dz::Value(new Matrix(2, 0, 0, 2, 5, 6)));
    EXPECT_EQ(s->dizGetScaleX(), 2);
    // A write to the read-only concatenated matrix is ignored, so it still shows the scale of 2.
    t->setFieldByName("concatenatedMatrix", dz::Value(new Matrix()));
    EXPECT_EQ(dynamic_cast<Matrix*>(t->getFieldByName("concatenatedMatrix").object())->a, 2);
    auto* ct = dynamic_cast<diz::geom::ColorTransform*>(t->getFieldByName("colorTransform").object());
    ASSERT_NE(ct, nullptr);
    ct->alphaMultiplier = 0.25;
    t->setFieldByName("colorTransform", dz::Value(ct));
    // The colour transform's alpha multiplier is the object's alpha.
    EXPECT_EQ(s->dizGetAlpha(), 0.25);
    EXPECT_EQ(text(dz::Value(t)), "Transform");
}

TEST_F(Transforms, OverNoObjectFailWithAMessage) {
    auto* t = new Transform(nullptr);
    EXPECT_EQ(thrownBy([&] { t->dizGetMatrix(); }), "Transform.matrix : null argument");
}

} // namespace
