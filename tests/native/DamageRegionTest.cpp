/*
 * Checks that a damage region clipped to a 1000 by 800 area merges rectangles that overlap, touch
 * or are joined through a third rectangle, keeps distant ones separate, clips to the area, drops
 * empty or outside rectangles, and becomes the whole area when it holds too many rectangles or
 * covers most of it. It also checks that pixelsTouched rounds a box outward with a one-pixel
 * margin and clips it to an area.
 */
#include "nodes/DamageRegion.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using diz::nodes::Box;
using diz::nodes::DamageRegion;
using diz::nodes::PixelRect;

TEST(DamageRegion, MergesWhatLiesCloseAndKeepsApartWhatDoesNot) {
    struct Case {
        const char* name;
        std::vector<PixelRect> added;
        std::vector<PixelRect> expected;
    } cases[] = {
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        {"side by side", {{0, 0, 10, 10}, {12, 0, 10, 10}}, {{0, 0, 22, 10}}},
        {"inside another", {{0, 0, 40, 40}, {5, 5, 4, 4}}, {{0, 0, 40, 40}}},
        {"far apart", {{0, 0, 10, 10}, {300, 300, 10, 10}}, {{0, 0, 10, 10}, {300, 300, 10, 10}}},
        {"bridged by a third", {{0, 0, 10, 10}, {100, 100, 10, 10}, {5, 5, 100, 100}}, {{0, 0, 110, 110}}},
        {"clipped to the area", {{-5, -5, 10, 10}, {995, 795, 20, 20}}, {{0, 0, 5, 5}, {995, 795, 5, 5}}},
        {"empty", {{3, 3, 0, 10}, {2000, 0, 5, 5}}, {}},
        {"most of the area", {{0, 0, 1000, 700}}, {{0, 0, 1000, 800}}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh region, so merged rectangles from one case cannot carry into the
        // next.
        DamageRegion region({0, 0, 1000, 800});
        for (const PixelRect& r : c.added)
            region.add(r);
        EXPECT_EQ(region.rects(), c.expected) << c.name;
    }
}

TEST(DamageRegion, TooManyRectanglesBecomeTheWholeArea) {
    DamageRegion region({0, 0, 1000, 800});
    // Steps of 50 across and 45 down keep the sixteen 8 by 8 rectangles far apart, so none merge;
    // the last one sits at 750, 675.
    for (int i = 0; i < 16; ++i)
        region.add({i * 50, i * 45, 8, 8});
    EXPECT_EQ(region.rects().size(), 16u);
    // A seventeenth separate rectangle is expected to make the region give up listing rectangles
    // and cover the whole area.
    region.add({900, 10, 8, 8});
    EXPECT_TRUE(region.isWhole());
    EXPECT_EQ(region.rects(), (std::vector<PixelRect>{{0, 0, 1000, 800}}));
}

TEST(DamageRegion, PixelsTouchedRoundOutwardWithAMargin) {
    const PixelRect area{0, 0, 100, 50};
    double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // Worked case: a 5 by 5 box at 10, 10 covers pixels 10 to 14, and one pixel of margin on each
    // side gives 9 to 15, a 7 by 7 rectangle at 9, 9. Infinite or NaN extents are expected to give
    // the whole area, and an empty box gives an empty rectangle.
    struct Case {
        Box box;
        PixelRect expected;
    } cases[] = {
        {Box::of({10, 10, 5, 5}), {9, 9, 7, 7}},
        {Box::of({10.5, 10.2, 4.1, 4.1}), {9, 9, 7, 7}},
        {Box::of({-20, 40, 30, 30}), {0, 39, 11, 11}},
        {Box::of({200, 0, 5, 5}), {}},
        {Box(), {}},
        {Box::of({-inf, -inf, inf, inf}), area},
        {Box::of({nan, 0, 1, 1}), area},
    };
    for (const Case& c : cases)
        EXPECT_EQ(diz::nodes::pixelsTouched(c.box, area), c.expected)
            << c.box.left() << ", " << c.box.top() << ", " << c.box.right() << ", " << c.box.bottom();
}

} // namespace
