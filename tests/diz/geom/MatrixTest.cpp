/*
 * Tests Matrix, whose elements a, b, c, d, tx, ty map a point (x, y) to (a*x + c*y + tx, b*x + d*y
 * + ty), as the transformPoint case shows. Cases cover construction defaults and the operations
 * that work in place: invert, concat, rotate, scale, translate and the box builders. They also
 * cover the operations that build new objects (mult, clone, transformPoint) and numeric and
 * by-name access through the runtime. expectElements allows 1e-12 where trigonometry leaves
 * rounding; exact checks use elementsOf.
 */
#include "diz/geom/Matrix.h"
#include "GeomTesting.h"
#include "dizrt/Registry.h"
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using diz::geom::Matrix;
using diz::geom::Point;
using geomtest::fieldNames;
using geomtest::thrownBy;

namespace {

using Elements = std::array<double, 6>;

Elements elementsOf(const Matrix* m) {
    return {m->a, m->b, m->c, m->d, m->tx, m->ty};
}
Matrix* make(const Elements& e) {
    return new Matrix(e[0], e[1], e[2], e[3], e[4], e[5]);
}

void expectElements(const Matrix* m, const Elements& expected) {
    Elements actual = elementsOf(m);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "element " << i;
}

constexpr Elements identity = {1, 0, 0, 1, 0, 0};
constexpr double quarterTurn = std::numbers::pi / 2;

TEST(Matrix, ConstructionDefaultsToTheIdentity) {
    EXPECT_EQ(elementsOf(new Matrix()), identity);
    // The null slots and the missing sixth argument fall back to the identity's values, so only a
    // = 2 and tx = 7 change.
    dz::Value partial[] = {dz::Value(2), dz::Value(), dz::Value(), dz::Value(), dz::Value(7)};
    EXPECT_EQ(elementsOf(static_cast<Matrix*>(dz::createInstance(&Matrix::info, partial))),
              (Elements{2, 0, 0, 1, 7, 0}));
    // Creation that skips the constructor gives all zeros rather than the identity.
    EXPECT_EQ(elementsOf(static_cast<Matrix*>(dz::createEmptyInstance(&Matrix::info))), (Elements{}));
}

// The second case inverts the scales to 1/2 and 1/4 and maps the translation to -10*0.5 = -5 and
// -20*0.25 = -5. The third case has determinant 1*4 - 2*2 = 0: invert then zeroes the linear part
// and only negates the translation.
TEST(Matrix, Invert) {
    struct Case {
        Elements input, expected;
    } cases[] = {
        {identity, identity},
        {{2, 0, 0, 4, 10, 20}, {0.5, 0, 0, 0.25, -5, -5}},
        {{1, 2, 2, 4, 5, 6}, {0, 0, 0, 0, -5, -6}},
        {{0, 1, -1, 0, 3, 4}, {0, -1, 1, 0, -4, 3}},
    };
    for (const Case& c : cases) {
        Matrix* m = make(c.input);
        // invert works in place and returns the same object.
        EXPECT_EQ(m->invert(), m);
        expectElements(m, c.expected);
    }
}

TEST(Matrix, InverseUndoesTheMatrix) {
    Matrix* m = make({1.5, -0.5, 2, 3, 7, -11});
    // Only the clone is inverted, so m stays as it was, and m times its inverse must come back to
    // the identity within rounding.
    Matrix* product = m->mult(m->clone()->invert());
    expectElements(product, identity);
}

TEST(Matrix, ConcatAppliesTheArgumentAfterThisMatrix) {
    Matrix* move = make({1, 0, 0, 1, 10, 0});
    Matrix* grow = make({2, 0, 0, 2, 0, 0});
    Matrix* moveThenGrow = move->clone();
    // Moving by 10 and then doubling doubles the translation to 20; the reverse order below leaves
    // it at 10.
    moveThenGrow->concat(grow);
    expectElements(moveThenGrow, {2, 0, 0, 2, 20, 0});
    Matrix* growThenMove = grow->clone();
    growThenMove->concat(move);
    expectElements(growThenMove, {2, 0, 0, 2, 10, 0});

    Matrix* first = make({1, 2, 3, 4, 5, 6});
    Matrix* second = make({-2, 0.5, 1, 3, -7, 8});
    auto* p = new Point(0.25, -3);
    Matrix* both = first->clone();
    both->concat(second);
    // Mapping through the concatenated matrix equals mapping through first and then through
    // second.
    Point* direct = both->transformPoint(p);
    Point* stepwise = second->transformPoint(first->transformPoint(p));
    EXPECT_DOUBLE_EQ(direct->x, stepwise->x);
    EXPECT_DOUBLE_EQ(direct->y, stepwise->y);
}

TEST(Matrix, ConcatWithItselfReadsTheOperandBeforeWriting) {
    Matrix* m = make({1, 2, 3, 4, 5, 6});
    // Squaring {1,2,3,4,5,6}: a = 1*1+2*3 = 7, d = 3*2+4*4 = 22, tx = 5*1+6*3+5 = 28. Every term
    // uses the old elements, so none may be overwritten before all are read.
    m->concat(m);
    expectElements(m, {7, 10, 15, 22, 28, 40});
}

TEST(Matrix, MultBuildsTheProductAndLeavesBothOperandsAlone) {
    Elements left = {1, 2, 3, 4, 5, 6}, right = {0, 1, -1, 0, 2, 3};
    Matrix* m = make(left);
    Matrix* n = make(right);
    // The product must equal concat applied to a copy of the left operand, and neither operand may
    // change.
    Matrix* product = m->mult(n);
    Matrix* expected = make(left);
    expected->concat(n);
    EXPECT_EQ(elementsOf(product), elementsOf(expected));
    EXPECT_EQ(elementsOf(m), left);
    EXPECT_EQ(elementsOf(n), right);
}

TEST(Matrix, RotateTurnsTheTranslationToo) {
    auto* m = new Matrix();
    m->rotate(quarterTurn);
    // Exact equality with std::cos shows that a holds the cosine as computed, not rounded to 0.
    EXPECT_EQ(m->a, std::cos(quarterTurn));
    expectElements(m, {0, 1, -1, 0, 0, 0});
    Matrix* moved = make({1, 0, 0, 1, 10, 0});
    // rotate turns the translation as well: (10, 0) becomes (0, 10).
    moved->rotate(quarterTurn);
    expectElements(moved, {0, 1, -1, 0, 0, 10});
}

TEST(Matrix, SetRotationReplacesTheLinearPartOnly) {
    Matrix* m = make({9, 9, 9, 9, 5, 6});
    // For a quarter turn setRotation writes b = -1 and c = 1, the opposite signs from rotate, and
    // keeps tx and ty.
    m->setRotation(quarterTurn);
    expectElements(m, {0, -1, 1, 0, 5, 6});
    // The optional second argument scales the linear part; passed as null by name it counts as 1.
    m->setRotation(0, {true, 2});
    expectElements(m, {2, 0, 0, 2, 5, 6});
    dz::call(m->getFieldByName("setRotation"), {dz::Value(0.0), dz::Value()});
    expectElements(m, {1, 0, 0, 1, 5, 6});
}

TEST(Matrix, ScaleAndTranslate) {
    Matrix* m = make({1, 0, 0, 1, 5, 5});
    // scale multiplies the translation too, so (5, 5) becomes (10, 15); translate then just adds
    // to it.
    m->scale(2, 3);
    expectElements(m, {2, 0, 0, 3, 10, 15});
    m->translate(-10, 1);
    expectElements(m, {2, 0, 0, 3, 0, 16});
}

TEST(Matrix, CreateBoxReplacesEveryElement) {
    Matrix* m = make({5, 6, 7, 8, 9, 10});
    // createBox overwrites all six elements, and the translation defaults to 0.
    m->createBox(2, 3);
    expectElements(m, {2, 0, 0, 3, 0, 0});
    // With a quarter turn, b takes the y scale 3 and c takes the negated x scale -2, while a and d
    // become 0.
    m->createBox(2, 3, quarterTurn, 4, 5);
    expectElements(m, {0, 3, -2, 0, 4, 5});
}

TEST(Matrix, CreateGradientBox) {
    Matrix* m = make({5, 6, 7, 8, 9, 10});
    // The scale is size / 1638.4 and the translation is offset plus half the size: 200/1638.4 =
    // 0.1220703125 and -100 + 100 = 0. The quotient is exact in binary, so EXPECT_EQ holds.
    m->createGradientBox(200, 200, 0, -100, -100);
    EXPECT_EQ(elementsOf(m), (Elements{0.1220703125, 0, 0, 0.1220703125, 0, 0}));
    // 1638.4 wide gives x scale 1 and 819.2 tall gives y scale 0.5, with the translation at half
    // of each: (819.2, 409.6).
    m->createGradientBox(1638.4, 819.2);
    expectElements(m, {1, 0, 0, 0.5, 819.2, 409.6});
    m->createGradientBox(1638.4, 1638.4, quarterTurn);
    expectElements(m, {0, 1, -1, 0, 819.2, 819.2});
}

TEST(Matrix, TransformPointBuildsANewPoint) {
    Matrix* m = make({2, 0, 0, 3, 10, 20});
    auto* p = new Point(1, 1);
    Point* mapped = m->transformPoint(p);
    EXPECT_EQ(mapped->x, 12);
    EXPECT_EQ(mapped->y, 23);
    EXPECT_EQ(p->x, 1);
    EXPECT_EQ(p->y, 1);
    EXPECT_EQ(thrownBy([&] { m->transformPoint(nullptr); }), "Matrix.transformPoint : null argument");
    EXPECT_EQ(thrownBy([&] { m->concat(nullptr); }), "Matrix.concat : null argument");
}

TEST(Matrix, NumericReadsByIdentifier) {
    Matrix* m = make({1.5, 2.5, 3.5, 4.5, 5.5, 6.5});
    const char* elements[] = {"a", "b", "c", "d", "tx", "ty"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(m->getNumberById(dz::nameId(elements[i])), elementsOf(m)[i]);
    const char* methods[] = {"clone",    "concat",      "createBox",      "createGradientBox",
                             "identity", "invert",      "mult",           "rotate",
                             "scale",    "setRotation", "transformPoint", "translate"};
    for (const char* method : methods)
        EXPECT_EQ(m->getNumberById(dz::nameId(method)), 0) << method;
    EXPECT_EQ(m->getNumberById(dz::nameId("nothingLikeThis")), 0);
    m->tx = -8;
    EXPECT_EQ(m->getNumberById(dz::nameId("tx")), -8);
}

TEST(Matrix, ByNameAccess) {
    Matrix* m = make({1, 2, 3, 4, 5, 6});
    // Only the six elements are listed as fields, not the methods.
    EXPECT_EQ(fieldNames(m), (std::vector<std::string>{"a", "b", "c", "d", "tx", "ty"}));
    // Writing null stores 0 and writing true stores 1.
    m->setFieldByName("a", dz::Value());
    m->setFieldByName("ty", dz::Value(true));
    expectElements(m, {0, 2, 3, 4, 5, 1});
    // invert called by name returns the matrix itself as its result object.
    EXPECT_EQ(dz::call(m->getFieldByName("invert")).object(), m);
    dz::call(m->getFieldByName("identity"));
    EXPECT_EQ(elementsOf(m), identity);
    EXPECT_EQ(thrownBy([&] { m->setFieldByName("rotate", dz::Value(1)); }), "Invalid field:rotate");
    EXPECT_EQ(dz::findClass("diz.geom.Matrix"), &Matrix::info);
    EXPECT_EQ(dz::toText(dz::Value(m)), std::string_view("Matrix"));
}

} // namespace
