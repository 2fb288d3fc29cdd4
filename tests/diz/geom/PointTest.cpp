/*
 * Tests Point: construction, the operations that build new points, in-place offset and normalize,
 * and the static helpers distance, interpolate and polar. It also checks exact equality, refusal
 * of null operands, and by-name access, where length can be read but writing it changes nothing.
 */
#include "diz/geom/Point.h"
#include "GeomTesting.h"
#include "dizrt/Registry.h"
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using diz::geom::Point;
using geomtest::fieldNames;
using geomtest::thrownBy;

namespace {

void expectPoint(Point* p, double x, double y) {
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->x, x);
    EXPECT_DOUBLE_EQ(p->y, y);
}

TEST(Point, CreationByNameFillsMissingAndNullCoordinatesWithZero) {
    // A single argument sets x; a null value becomes 0, as a missing y does.
    dz::Value one[] = {dz::Value(3)};
    expectPoint(static_cast<Point*>(dz::createInstance(&Point::info, one)), 3, 0);
    dz::Value nulls[] = {dz::Value(), dz::Value(-2.5)};
    expectPoint(static_cast<Point*>(dz::createInstance(&Point::info, nulls)), 0, -2.5);
    expectPoint(new Point(), 0, 0);
}

TEST(Point, BuildingOperationsReturnNewPointsAndLeaveOperandsAlone) {
    auto* p = new Point(1, 2);
    auto* v = new Point(10, 20);
    Point* sum = p->add(v);
    Point* difference = p->subtract(v);
    Point* copy = p->clone();
    expectPoint(sum, 11, 22);
    expectPoint(difference, -9, -18);
    expectPoint(copy, 1, 2);
    // Changing each result shows that none of them shares storage with p or v.
    sum->x = difference->x = copy->x = 99;
    expectPoint(p, 1, 2);
    expectPoint(v, 10, 20);
}

TEST(Point, LengthAndDistance) {
    auto* origin = new Point();
    auto* p = new Point(3, 4);
    // A 3-4-5 triangle. The points (-1,1) and (2,5) below differ by 3 and 4 as well.
    EXPECT_EQ(p->dizGetLength(), 5);
    EXPECT_EQ(Point::distance(origin, p), 5);
    EXPECT_EQ(Point::distance(p, origin), 5);
    EXPECT_EQ(Point::distance(new Point(-1, 1), new Point(2, 5)), 5);
}

TEST(Point, NormalizeScalesToTheThickness) {
    struct Case {
        double x, y, thickness, expectedX, expectedY;
    } cases[] = {
        {0, 0, 1, 1, 0},    {0, 0, -2, -2, 0}, {3, 4, 2, 1.2, 1.6},
        {3, 4, -5, -3, -4}, {3, 4, 0, 0, 0},   {0, -7, 1, 0, -1},
    };
    // A zero vector becomes (thickness, 0), a negative thickness flips the direction and 0
    // collapses the point to the origin. (3,4) has length 5, so thickness 2 gives (6/5, 8/5) =
    // (1.2, 1.6).
    for (const Case& c : cases) {
        auto* p = new Point(c.x, c.y);
        p->normalize(c.thickness);
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") to " << c.thickness);
        expectPoint(p, c.expectedX, c.expectedY);
    }
}

TEST(Point, InterpolateMeasuresFromTheSecondPoint) {
    auto* p1 = new Point(10, 10);
    auto* p2 = new Point(0, 0);
    // The result is p2 + (p1 - p2) * f, here 0 + 10 * 0.25 = 2.5. f = 1 gives p1, f = 0 gives p2,
    // and -1 extrapolates past p2.
    expectPoint(Point::interpolate(p1, p2, 0.25), 2.5, 2.5);
    expectPoint(Point::interpolate(p1, p2, 1), 10, 10);
    expectPoint(Point::interpolate(p1, p2, 0), 0, 0);
    expectPoint(Point::interpolate(p1, p2, -1), -10, -10);
    expectPoint(p1, 10, 10);
}

TEST(Point, PolarTurnsFromXTowardsY) {
    expectPoint(Point::polar(2, 0), 2, 0);
    // A positive quarter turn moves from +x towards +y. cos(pi/2) is not exactly 0, hence the
    // tolerance on x.
    Point* down = Point::polar(3, std::numbers::pi / 2);
    EXPECT_NEAR(down->x, 0, 1e-15);
    EXPECT_DOUBLE_EQ(down->y, 3);
}

TEST(Point, OffsetMovesInPlace) {
    auto* p = new Point(1, 1);
    p->offset(2, -3);
    expectPoint(p, 3, -2);
}

TEST(Point, EqualsComparesExactlyAndNaNEqualsNothing) {
    auto* p = new Point(1, 2);
    EXPECT_TRUE(p->equals(new Point(1, 2)));
    // The comparison is exact, so a difference of 1e-7 in y fails.
    EXPECT_FALSE(p->equals(new Point(1, 2.0000001)));
    auto* halfNaN = new Point(1, std::nan(""));
    // A NaN coordinate makes equals false even against the same object.
    EXPECT_FALSE(halfNaN->equals(halfNaN));
    EXPECT_FALSE((new Point(std::nan(""), 2))->equals(p));
}

TEST(Point, NullOperandsAreRefusedWithTheOperationsName) {
    auto* p = new Point(1, 2);
    EXPECT_EQ(thrownBy([&] { p->add(nullptr); }), "Point.add : null argument");
    EXPECT_EQ(thrownBy([&] { Point::distance(p, nullptr); }), "Point.distance : null argument");
    // A non-Point argument reaches equals as null and is refused with the same message.
    EXPECT_EQ(thrownBy([&] { dz::call(p->getFieldByName("equals"), {dz::Value(5)}); }),
              "Point.equals : null argument");
}

TEST(Point, ByNameAccess) {
    auto* p = new Point(3, 4);
    EXPECT_EQ(fieldNames(p), (std::vector<std::string>{"length", "x", "y"}));
    EXPECT_EQ(dz::toFloat(p->getFieldByName("length")), 5);

    p->setFieldByName("x", dz::Value());
    EXPECT_EQ(p->x, 0);
    p->setFieldByName("y", dz::Value(7));
    EXPECT_EQ(p->y, 7);
    // The integer 7 is stored as a floating-point value.
    EXPECT_TRUE(p->getFieldByName("y").isFloat());

    // The write returns the value written, 100, but length is still computed from x and y: sqrt(0
    // + 49) = 7.
    dz::Value written = p->setFieldByName("length", dz::Value(100));
    EXPECT_EQ(dz::toInt(written), 100);
    EXPECT_EQ(dz::toFloat(p->getFieldByName("length")), 7);
    expectPoint(p, 0, 7);

    // Names are case-sensitive, and an unknown name reads as null instead of throwing.
    EXPECT_TRUE(p->getFieldByName("X").isNull());
    EXPECT_EQ(thrownBy([&] { p->setFieldByName("add", dz::Value(1)); }), "Invalid field:add");
    EXPECT_EQ(thrownBy([&] { p->setFieldByName("distance", dz::Value(1)); }), "Invalid field:distance");

    dz::Value offset = p->getFieldByName("offset");
    // The null dy counts as 0, so only x moves.
    dz::call(offset, {dz::Value(1), dz::Value()});
    expectPoint(p, 1, 7);
    EXPECT_EQ(dz::toFloat(dz::call(p->getFieldByName("dizGetLength"))), p->dizGetLength());

    // Static methods are reached through the class info, not through an instance.
    dz::Value distance = dz::getClassField(&Point::info, "distance");
    EXPECT_EQ(dz::toFloat(dz::call(distance, {dz::Value(new Point()), dz::Value(new Point(0, 2))})), 2);
    auto* polar = dynamic_cast<Point*>(
        dz::call(dz::getClassField(&Point::info, "polar"), {dz::Value(2), dz::Value()}).object());
    expectPoint(polar, 2, 0);
}

TEST(Point, IsRegisteredAndPrintsItsShortName) {
    EXPECT_EQ(dz::findClass("diz.geom.Point"), &Point::info);
    EXPECT_EQ(dz::toText(dz::Value(new Point(1, 2))), std::string_view("Point"));
}

} // namespace
