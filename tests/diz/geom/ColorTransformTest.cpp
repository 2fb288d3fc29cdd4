/*
 * Tests ColorTransform's eight channels through native and registry construction, through concat,
 * and through the runtime's lookups of fields, methods and classes by name. channelsOf packs a
 * transform into one array in the order the Channels comment gives. Each expectation can then
 * compare a whole transform at once, and a failure prints all eight values.
 */
#include "diz/geom/ColorTransform.h"
#include "GeomTesting.h"
#include "dizrt/Registry.h"
#include <array>
#include <gtest/gtest.h>

using diz::geom::ColorTransform;
using geomtest::fieldNames;
using geomtest::thrownBy;

namespace {

// Multipliers then offsets, each red, green, blue, alpha.
using Channels = std::array<double, 8>;

// The order here must match unchanged and every expected Channels literal: four multipliers, then
// four offsets.
Channels channelsOf(const ColorTransform* t) {
    return {t->redMultiplier, t->greenMultiplier, t->blueMultiplier, t->alphaMultiplier,
            t->redOffset,     t->greenOffset,     t->blueOffset,     t->alphaOffset};
}

// The transform that changes nothing: every multiplier 1, every offset 0.
constexpr Channels unchanged = {1, 1, 1, 1, 0, 0, 0, 0};

TEST(ColorTransform, MultipliersDefaultToOneAndOffsetsToZero) {
    EXPECT_EQ(channelsOf(new ColorTransform()), unchanged);
    EXPECT_EQ(channelsOf(new ColorTransform(0.5)), (Channels{0.5, 1, 1, 1, 0, 0, 0, 0}));
    // Argument slots follow the constructor's order, and null or absent values take the defaults.
    // Slot 3 sets the alpha multiplier to 3 and slot 5 sets the green offset to -4.
    dz::Value args[] = {dz::Value(0.5), dz::Value(), dz::Value(), dz::Value(3), dz::Value(), dz::Value(-4)};
    auto* byName = static_cast<ColorTransform*>(dz::createInstance(&ColorTransform::info, args));
    EXPECT_EQ(channelsOf(byName), (Channels{0.5, 1, 1, 3, 0, -4, 0, 0}));
    // Creation that skips the constructor leaves every channel at zero rather than at the
    // defaults.
    auto* empty = static_cast<ColorTransform*>(dz::createEmptyInstance(&ColorTransform::info));
    EXPECT_EQ(channelsOf(empty), (Channels{}));
}

TEST(ColorTransform, ConcatAppliesTheSecondAfterThisOne) {
    auto* plain = new ColorTransform();
    plain->concat(new ColorTransform());
    EXPECT_EQ(channelsOf(plain), unchanged);

    auto* first = new ColorTransform(1, 2, 0.5, 1, 10, 20, 30, 40);
    auto* second = new ColorTransform(0.5, 0.5, 4, 1, 5, 5, 5, -40);
    first->concat(second);
    // Multipliers multiply. Each offset becomes first's offset times second's multiplier plus
    // second's offset: red 10*0.5+5 = 10, green 20*0.5+5 = 15, blue 30*4+5 = 125, alpha 40*1-40 =
    // 0.
    EXPECT_EQ(channelsOf(first), (Channels{0.5, 1, 2, 1, 10, 15, 125, 0}));
    // concat changes only the receiver; its argument keeps all eight values.
    EXPECT_EQ(channelsOf(second), (Channels{0.5, 0.5, 4, 1, 5, 5, 5, -40}));

    // A channel value through the combination equals it through each in turn.
    double red = 200;
    EXPECT_EQ(red * first->redMultiplier + first->redOffset, (red * 1 + 10) * 0.5 + 5);
    EXPECT_EQ(thrownBy([&] { first->concat(nullptr); }), "ColorTransform.concat : null argument");
}

TEST(ColorTransform, ByNameAccess) {
    auto* t = new ColorTransform(2, 2, 2, 2, 9, 9, 9, 9);
    EXPECT_EQ(fieldNames(t),
              (std::vector<std::string>{"alphaMultiplier", "alphaOffset", "blueMultiplier", "blueOffset",
                                        "greenMultiplier", "greenOffset", "redMultiplier", "redOffset"}));
    // Writing null stores 0, and 300 is stored as given, with no clamping of the multiplier.
    t->setFieldByName("redOffset", dz::Value());
    t->setFieldByName("alphaMultiplier", dz::Value(300));
    EXPECT_EQ(channelsOf(t), (Channels{2, 2, 2, 300, 0, 9, 9, 9}));
    // Calling concat through its by-name field halves the red multiplier: 2 * 0.5 = 1.
    dz::call(t->getFieldByName("concat"), {dz::Value(new ColorTransform(0.5))});
    EXPECT_EQ(t->redMultiplier, 1);
    // Method names can be read by name but refuse writes.
    EXPECT_EQ(thrownBy([&] { t->setFieldByName("concat", dz::Value()); }), "Invalid field:concat");
    EXPECT_EQ(dz::findClass("diz.geom.ColorTransform"), &ColorTransform::info);
    EXPECT_EQ(dz::toText(dz::Value(t)), std::string_view("ColorTransform"));
}

} // namespace
