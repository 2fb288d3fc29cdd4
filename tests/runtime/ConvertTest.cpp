/*
 * Checks how the runtime converts a dynamic value to an integer, a float, a boolean and text, and
 * how fromValue converts values to typed members. Table-driven rows pair one input with all four
 * expected results, so each row shows how that value behaves under every conversion. Separate
 * tests cover float printing, conversion to member types including optional integers, the text
 * form of objects, and string concatenation.
 */
#include "dizrt/Convert.h"
#include "SampleClasses.h"
#include "TestText.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Used by the infinity rows below.
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(Convert, ValuesToIntegerFloatBooleanAndText) {
    struct Case {
        dz::Value value;
        int32_t integer;
        double number;
        bool truth;
        const char* text;
    };
    // In every row the truth column equals whether the integer column is non-zero: 0.5 gives
    // integer 0 and false, and 2147483648.0 lies outside int32 so it gives 0 and false. Floats
    // truncate toward zero (-9.7 becomes -9), and text rounds to ten significant digits, so
    // 2147483647.9 prints as 2147483648.
    const Case cases[] = {
        {dz::Value(), 0, 0, false, "null"},
        {dz::Value(true), 1, 1, true, "true"},
        {dz::Value(false), 0, 0, false, "false"},
        {dz::Value(-42), -42, -42, true, "-42"},
        {dz::Value(9.7), 9, 9.7, true, "9.7"},
        {dz::Value(-9.7), -9, -9.7, true, "-9.7"},
        {dz::Value(0.5), 0, 0.5, false, "0.5"},
        {dz::Value(12.0), 12, 12, true, "12"},
        {dz::Value(0.0), 0, 0, false, "0"},
        {dz::Value(2147483647.9), 2147483647, 2147483647.9, true, "2147483648"},
        {dz::Value(-2147483648.9), INT32_MIN, -2147483648.9, true, "-2147483649"},
        {dz::Value(2147483648.0), 0, 2147483648.0, false, "2147483648"},
        {dz::Value(-2147483649.0), 0, -2147483649.0, false, "-2147483649"},
        {dz::Value(1e300), 0, 1e300, false, "1e+300"},
        {dz::Value(inf), 0, inf, false, "inf"},
        {dz::Value(-inf), 0, -inf, false, "-inf"},
        {dz::Value("12"), 12, 12, true, "12"},
        {dz::Value("2.5"), 2, 2.5, true, "2.5"},
        {dz::Value("abc"), 0, 0, false, "abc"},
        {dz::Value(""), 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        // Labels any failure in this iteration with the row's expected text.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dz::toInt(c.value), c.integer);
        EXPECT_EQ(dz::toFloat(c.value), c.number);
        EXPECT_EQ(dz::toBool(c.value), c.truth);
        EXPECT_EQ(text(c.value), c.text);
    }
    // NaN is checked apart from the table because NaN never compares equal, so toFloat is tested
    // with isnan instead of EXPECT_EQ.
    dz::Value nan(std::nan(""));
    EXPECT_EQ(dz::toInt(nan), 0);
    EXPECT_FALSE(dz::toBool(nan));
    EXPECT_TRUE(std::isnan(dz::toFloat(nan)));
}

TEST(Convert, FloatsPrintWithTenSignificantDigitsAndNoTrailingZeros) {
    struct Case {
        double number;
        const char* text;
    };
    // 0.1 + 0.2 prints as 0.3 because only ten digits are kept. 1234567890123 becomes
    // 1.23456789e+12 once the trailing zero is dropped. -0.0 keeps its sign, and small exponents
    // get two digits, as in 1e-05.
    const Case cases[] = {
        {12.5, "12.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.3333333333"},
        {1234567890123.0, "1.23456789e+12"},
        {1e21, "1e+21"},
        {-0.0, "-0"},
        {std::cos(M_PI / 2), "6.123233996e-17"},
        {100.0, "100"},
        {1e-5, "1e-05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(dz::Value(c.number)), c.text);
    // An integer value prints without a decimal point.
    EXPECT_EQ(text(dz::Value(3)), "3");
}

TEST(Convert, ToMemberTypes) {
    sample::registerSamples();
    auto* signal = new sample::Signal("a", {});
    auto* relay = new sample::Relay(nullptr);
    // Null converts to a null String, not to the text null. An object converts to its text, here
    // its class name. A pointer to the wrong class becomes nullptr, while a base-class request
    // (Source for a Relay) yields the upcast pointer.
    EXPECT_TRUE(dz::fromValue<dz::String>(dz::Value()).isNull());
    EXPECT_EQ(dz::fromValue<dz::String>(dz::Value(0.5)), std::string_view("0.5"));
    EXPECT_EQ(dz::fromValue<dz::String>(dz::Value(signal)), std::string_view("Signal"));
    EXPECT_EQ(dz::fromValue<sample::Signal*>(dz::Value(relay)), nullptr);
    EXPECT_EQ(dz::fromValue<sample::Source*>(dz::Value(relay)), static_cast<sample::Source*>(relay));
    EXPECT_EQ(dz::fromValue<dz::Function*>(dz::Value(signal)), nullptr);

    // Opt tells absent from zero: null gives no value, so or_ yields the default 7, while 0.0
    // gives a present 0.
    auto absent = dz::fromValue<dz::Opt<int32_t>>(dz::Value());
    auto given = dz::fromValue<dz::Opt<int32_t>>(dz::Value(0.0));
    EXPECT_EQ(absent.or_(7), 7);
    EXPECT_EQ(given.or_(7), 0);
}

TEST(Convert, TextOfObjectsUsesTheNearestOwnTextFormElseTheShortClassName) {
    sample::registerSamples();
    // Objects without their own text form print their short class name; an IntArray prints its
    // items.
    EXPECT_EQ(text(dz::Value(new sample::PointerSignal("a", 0))), "PointerSignal");
    EXPECT_EQ(text(dz::Value(new sample::Relay(nullptr))), "Relay");
    EXPECT_EQ(text(dz::Value(new dz::IntArray{1, 2})), "[1,2]");
    // Concatenating a null String inserts the text null.
    EXPECT_EQ((dz::String("a") + dz::String() + "b").view(), "anullb");
}

} // namespace
