/*
 * Checks the by-name reads the runtime answers for strings. "length" gives the length in bytes,
 * and "toLowerCase" gives a function bound to the string. Other names, names in another case and
 * non-string values read null. dz_get_field from the native interface reaches the same read.
 */
#include "TestText.h"
#include "dizrt/ByName.h"
#include "dizrt/Function.h"
#include "dizrt/Record.h"
#include "dizrt/native.h"
#include <bit>
#include <gtest/gtest.h>

namespace {

TEST(StringByName, LengthAndLowerCase) {
    struct Case {
        dz::Value text;
        std::string length;
        std::string lower;
    };
    // Lowering keeps embedded zeros and changes only ASCII letters. "ÄB" has length 3 because Ä
    // takes two bytes in UTF-8, and only the B is lowered.
    const Case cases[] = {
        {dz::Value("Apple"), "5", "apple"},
        {dz::Value(""), "0", ""},
        {dz::Value(dz::String(std::string_view("A\0B", 3))), "3", std::string("a\0b", 3)},
        {dz::Value("ÄB"), "3", "Äb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.text));
        EXPECT_EQ(text(dz::getField(c.text, "length")), c.length);
        dz::Value lower = dz::getField(c.text, "toLowerCase");
        ASSERT_TRUE(lower.isObject());
        EXPECT_EQ(text(dz::call(lower)), c.lower);
    }
}

TEST(StringByName, BoundOperationKeepsItsStringAndComparesLikeABoundMethod) {
    dz::Value name("Piece");
    dz::Value first = dz::getField(name, "toLowerCase");
    // Two reads from the same string give equal bound functions, while a read from another string
    // does not. A call ignores extra arguments and leaves the original string unchanged.
    EXPECT_TRUE(dz::valuesEqual(first, dz::getField(name, "toLowerCase")));
    EXPECT_FALSE(dz::valuesEqual(first, dz::getField(dz::Value("Other"), "toLowerCase")));
    EXPECT_EQ(text(dz::call(first, {dz::Value("ignored")})), "piece");
    EXPECT_EQ(text(name), "Piece");
}

TEST(StringByName, OtherNamesAndOtherValuesReadNull) {
    EXPECT_TRUE(dz::getField(dz::Value("abc"), "toUpperCase").isNull());
    EXPECT_TRUE(dz::getField(dz::Value("abc"), "Length").isNull());
    EXPECT_TRUE(dz::getField(dz::Value(), "length").isNull());
    EXPECT_TRUE(dz::getField(dz::Value(12), "length").isNull());
    EXPECT_EQ(thrownBy([] { dz::call(dz::getField(dz::Value(), "toLowerCase")); }), "Null Function Pointer");
}

TEST(StringByName, ObjectsAndTheNativeInterfaceAnswerThroughTheSameRead) {
    auto* record = new dz::Record();
    record->set("name", dz::Value("K"));
    EXPECT_EQ(text(dz::getField(dz::Value(record), "name")), "K");

    dz_value length = dz_get_field(std::bit_cast<dz_value>(dz::Value("four")), "length");
    EXPECT_EQ(dz_to_int(length), 4);
}

} // namespace
