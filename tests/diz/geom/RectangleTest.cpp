/*
 * Tests Rectangle, stored as x, y, width and height, with right and bottom derived as x + width
 * and y + height. Cases cover edge inclusion in contains, containment of rectangles, emptiness,
 * overlap, union and growth of bounds. They also cover setters that move one edge, Point-valued
 * properties that copy in and out, transforms by a Matrix, refusal of null operands and by-name
 * access. make and boxOf convert between Box arrays and rectangles, so whole rectangles compare at
 * once.
 */
#include "diz/geom/Rectangle.h"
#include "GeomTesting.h"
#include "dizrt/Registry.h"
#include <array>
#include <cmath>
#include <gtest/gtest.h>

using diz::geom::Matrix;
using diz::geom::Point;
using diz::geom::Rectangle;
using geomtest::fieldNames;
using geomtest::thrownBy;

namespace {

using Box = std::array<double, 4>;

Box boxOf(const Rectangle* r) {
    return {r->x, r->y, r->width, r->height};
}
Rectangle* make(const Box& b) {
    return new Rectangle(b[0], b[1], b[2], b[3]);
}

constexpr Box ten = {0, 0, 10, 10};
// Every comparison with NaN is false, which the NaN cases below rely on.
const double nan = std::nan("");

TEST(Rectangle, CreationByNameFillsMissingAndNullValuesWithZero) {
    EXPECT_EQ(boxOf(new Rectangle()), (Box{0, 0, 0, 0}));
    dz::Value args[] = {dz::Value(1), dz::Value(), dz::Value(3)};
    EXPECT_EQ(boxOf(static_cast<Rectangle*>(dz::createInstance(&Rectangle::info, args))), (Box{1, 0, 3, 0}));
}

TEST(Rectangle, ContainsIncludesTheLeftAndTopEdgesOnly) {
    struct Case {
        double px, py;
        bool inside;
    } cases[] = {{0, 0, true},   {9.9, 9.9, true}, {10, 5, false},
                 {5, 10, false}, {-0.1, 5, false}, {nan, 5, false}};
    // Left and top edges are inclusive and right and bottom exclusive. On the 10x10 box at the
    // origin, 0 and 9.9 fall inside while x = 10 or y = 10 falls outside.
    Rectangle* r = make(ten);
    for (const Case& c : cases) {
        EXPECT_EQ(r->contains(c.px, c.py), c.inside) << c.px << ", " << c.py;
        EXPECT_EQ(r->containsPoint(new Point(c.px, c.py)), c.inside) << c.px << ", " << c.py;
    }
}

TEST(Rectangle, ContainsRectAcceptsEveryRectangleThatLiesWithin) {
    struct Case {
        Box inner;
        bool inside;
    } cases[] = {
        {{1, 1, 5, 5}, true},   {ten, true},           {{5, 5, 5, 5}, true},
        {{5, 5, 6, 5}, false},  {{5, 5, 5, 6}, false}, {{-1, 0, 2, 2}, false},
        {{0, 10, 1, 0}, false}, {{3, 3, 0, 0}, true},
    };
    // A box ending exactly on the right or bottom edge counts as inside ({5,5,5,5}). A zero-size
    // box at (3,3) counts, but one lying on the bottom edge at y = 10 does not.
    Rectangle* r = make(ten);
    for (const Case& c : cases)
        EXPECT_EQ(r->containsRect(make(c.inner)), c.inside)
            << c.inner[0] << " " << c.inner[1] << " " << c.inner[2] << " " << c.inner[3];
}

TEST(Rectangle, IsEmptyOnlyWithoutWidthAndHeight) {
    struct Case {
        Box box;
        bool empty;
    } cases[] = {{{0, 0, 0, 5}, false}, {{0, 0, -3, -3}, false}, {{7, 7, 0, 0}, true}, {{0, 0, 1, 1}, false}};
    // A rectangle is empty only when width and height are both 0; negative sizes are not empty.
    for (const Case& c : cases)
        EXPECT_EQ(make(c.box)->isEmpty(), c.empty);
    Rectangle* r = make({1, 2, 3, 4});
    // setEmpty zeroes the position as well as the size.
    r->setEmpty();
    EXPECT_EQ(boxOf(r), (Box{0, 0, 0, 0}));
}

TEST(Rectangle, IntersectionAndIntersects) {
    struct Case {
        Box other, overlap;
    } cases[] = {
        {{10, 0, 5, 5}, {0, 0, 0, 0}},  {{5, 5, 10, 10}, {5, 5, 5, 5}},   {{0, 10, 5, 5}, {0, 0, 0, 0}},
        {{2, 3, 4, 5}, {2, 3, 4, 5}},   {{-5, -5, 30, 8}, {0, 0, 10, 3}}, {{20, 20, 1, 1}, {0, 0, 0, 0}},
        {{nan, 0, 5, 5}, {0, 0, 0, 0}}, {{0, 0, 5, nan}, {0, 0, 0, 0}},
    };
    // Each case runs in both orders. Disjoint boxes, touching edges and NaN give all zeros.
    // {-5,-5,30,8} clips to x 0..10 and y 0..3, giving {0,0,10,3}.
    for (const Case& c : cases) {
        Rectangle* r = make(ten);
        Rectangle* other = make(c.other);
        EXPECT_EQ(boxOf(r->intersection(other)), c.overlap);
        EXPECT_EQ(boxOf(other->intersection(r)), c.overlap);
        // In these cases intersects is true exactly when the overlap has a nonzero width.
        EXPECT_EQ(r->intersects(other), c.overlap[2] != 0);
        // intersection leaves the receiver unchanged.
        EXPECT_EQ(boxOf(r), ten);
    }
}

TEST(Rectangle, UnionCoversBothInEitherOrder) {
    Rectangle* a = make({20, 30, 5, 5});
    Rectangle* b = make({0, 10, 5, 5});
    // Left 0 and top 10 come from b and right 25 and bottom 35 from a, giving width 25 and height
    // 25.
    EXPECT_EQ(boxOf(a->unionWith(b)), (Box{0, 10, 25, 25}));
    EXPECT_EQ(boxOf(b->unionWith(a)), (Box{0, 10, 25, 25}));
    // An empty rectangle is not skipped: its corner at the origin pulls the union out to (0, 0).
    EXPECT_EQ(boxOf(a->unionWith(new Rectangle())), (Box{0, 0, 25, 35}));
    EXPECT_EQ(boxOf(a), (Box{20, 30, 5, 5}));
}

TEST(Rectangle, ExtendBoundsGrowsInPlace) {
    struct Case {
        Box start, other, expected;
    } cases[] = {
        {ten, {-5, 2, 3, 3}, {-5, 0, 15, 10}},
        {ten, {5, 5, 10, 10}, {0, 0, 15, 15}},
        {ten, {2, 2, 2, 2}, ten},
        {ten, {20, -4, 0, 0}, {0, -4, 20, 14}},
    };
    // extendBounds changes the receiver. Even a zero-size box at (20,-4) stretches it to cover
    // that point, giving {0,-4,20,14}.
    for (const Case& c : cases) {
        Rectangle* r = make(c.start);
        r->extendBounds(make(c.other));
        EXPECT_EQ(boxOf(r), c.expected);
    }
}

TEST(Rectangle, EdgeSettersKeepTheOppositeEdge) {
    struct Case {
        const char* name;
        double value;
        Box expected;
    } cases[] = {
        {"left", 2, {2, 0, 8, 10}},   {"right", 4, {0, 0, 4, 10}}, {"top", -3, {0, -3, 10, 13}},
        {"bottom", 6, {0, 0, 10, 6}}, {"x", 5, {5, 0, 10, 10}},    {"height", 1, {0, 0, 10, 1}},
    };
    // Setting an edge moves it while the opposite edge stays: left 2 keeps right at 10, so width
    // is 8, and top -3 keeps bottom at 10, so height is 13. x moves the whole rectangle. Each
    // write returns the value written, and the value reads back unchanged.
    for (const Case& c : cases) {
        Rectangle* r = make(ten);
        EXPECT_EQ(dz::toFloat(r->setFieldByName(c.name, dz::Value(c.value))), c.value);
        EXPECT_EQ(boxOf(r), c.expected) << c.name;
        EXPECT_EQ(dz::toFloat(r->getFieldByName(c.name)), c.value) << c.name;
    }
    Rectangle* r = make({1, 2, 3, 4});
    // right is 1 + 3 and bottom is 2 + 4.
    EXPECT_EQ(r->dizGetRight(), 4);
    EXPECT_EQ(r->dizGetBottom(), 6);
}

TEST(Rectangle, PointPropertiesCopyInAndOut) {
    Rectangle* r = make({5, 5, 1, 1});
    auto* corner = new Point(15, 20);
    // A bottom right of (15,20) with the top left at (5,5) gives width 10 and height 15. The
    // setter returns a new Point equal to its argument.
    Point* returned = r->dizSetBottomRight(corner);
    EXPECT_EQ(boxOf(r), (Box{5, 5, 10, 15}));
    EXPECT_NE(returned, corner);
    EXPECT_TRUE(returned->equals(corner));
    // Moving the top left keeps the size, unlike the left and top edge setters.
    r->dizSetTopLeft(new Point(1, 2));
    EXPECT_EQ(boxOf(r), (Box{1, 2, 10, 15}));

    Rectangle* sized = make({1, 2, 3, 4});
    Point* size = sized->dizGetSize();
    EXPECT_TRUE(size->equals(new Point(3, 4)));
    size->x = 100;
    // Each read builds a new Point, so changing one leaves the rectangle alone.
    EXPECT_NE(sized->dizGetSize(), sized->dizGetSize());
    EXPECT_EQ(boxOf(sized), (Box{1, 2, 3, 4}));
    sized->setFieldByName("size", dz::Value(new Point(5, 6)));
    EXPECT_EQ(boxOf(sized), (Box{1, 2, 5, 6}));
    auto* bottomRight = dynamic_cast<Point*>(sized->getFieldByName("bottomRight").object());
    ASSERT_NE(bottomRight, nullptr);
    // bottomRight is (1 + 5, 2 + 6).
    EXPECT_TRUE(bottomRight->equals(new Point(6, 8)));

    // A number in place of a Point is refused as null, and the rectangle keeps its values.
    EXPECT_EQ(thrownBy([&] { sized->setFieldByName("topLeft", dz::Value(3)); }),
              "Rectangle.topLeft : null argument");
    EXPECT_EQ(boxOf(sized), (Box{1, 2, 5, 6}));
}

TEST(Rectangle, InflateAndOffset) {
    Rectangle* r = make(ten);
    // inflate grows each side: x and y drop by 1 and 2, while width and height gain 2 and 4.
    r->inflate(1, 2);
    EXPECT_EQ(boxOf(r), (Box{-1, -2, 12, 14}));
    r->inflatePoint(new Point(-1, -2));
    EXPECT_EQ(boxOf(r), ten);
    // The offsets add up: x is 0+3-1 = 2 and y is 0+4+1 = 5.
    r->offset(3, 4);
    r->offsetPoint(new Point(-1, 1));
    EXPECT_EQ(boxOf(r), (Box{2, 5, 10, 10}));
}

TEST(Rectangle, TransformBoundsTheMappedCorners) {
    Rectangle* unit = make({5, 0, 1, 1});
    // Even the identity returns a new rectangle rather than the receiver.
    Rectangle* same = unit->transform(new Matrix());
    EXPECT_NE(same, unit);
    EXPECT_TRUE(same->equals(unit));
    // The matrix maps (x, y) to (100 - y, x). The corners (0,0), (10,0), (0,20) and (10,20) land
    // at (100,0), (100,10), (80,0) and (80,10), bounded by {80,0,20,10}.
    Rectangle* turned = make({0, 0, 10, 20})->transform(new Matrix(0, 1, -1, 0, 100, 0));
    EXPECT_EQ(boxOf(turned), (Box{80, 0, 20, 10}));
    // The shear maps (x, y) to (x + y, y), so the corners of {1,1,2,2} span x 2..6 and y 1..3.
    Rectangle* sheared = make({1, 1, 2, 2})->transform(new Matrix(1, 0, 1, 1, 0, 0));
    EXPECT_EQ(boxOf(sheared), (Box{2, 1, 4, 2}));
}

TEST(Rectangle, NullOperandsAreRefusedWithTheOperationsName) {
    Rectangle* r = make(ten);
    // The message names union, the method's by-name name, not unionWith.
    EXPECT_EQ(thrownBy([&] { r->unionWith(nullptr); }), "Rectangle.union : null argument");
    EXPECT_EQ(thrownBy([&] { r->transform(nullptr); }), "Rectangle.transform : null argument");
    EXPECT_EQ(thrownBy([&] { r->intersects(nullptr); }), "Rectangle.intersects : null argument");
}

TEST(Rectangle, ByNameAccess) {
    Rectangle* r = make({1, 2, 3, 4});
    EXPECT_EQ(fieldNames(r), (std::vector<std::string>{"bottom", "bottomRight", "height", "left", "right",
                                                       "size", "top", "topLeft", "width", "x", "y"}));
    r->setFieldByName("width", dz::Value());
    EXPECT_EQ(r->width, 0);
    auto* joined = dynamic_cast<Rectangle*>(
        dz::call(r->getFieldByName("union"), {dz::Value(make({10, 10, 1, 1}))}).object());
    ASSERT_NE(joined, nullptr);
    // With width 0 the receiver spans x 1..1. Joined with {10,10,1,1}, the bounds run to 11 on
    // both axes, giving {1,2,10,9}.
    EXPECT_EQ(boxOf(joined), (Box{1, 2, 10, 9}));
    // Moving the right edge to 11 from x = 1 gives width 10.
    dz::call(r->getFieldByName("dizSetRight"), {dz::Value(11)});
    EXPECT_EQ(r->width, 10);
    EXPECT_EQ(dz::call(r->getFieldByName("contains"), {dz::Value(1), dz::Value(2)}).isBool(), true);
    EXPECT_EQ(thrownBy([&] { r->setFieldByName("union", dz::Value()); }), "Invalid field:union");
    EXPECT_EQ(dz::findClass("diz.geom.Rectangle"), &Rectangle::info);
    EXPECT_EQ(dz::toText(dz::Value(r)), std::string_view("Rectangle"));
}

} // namespace
