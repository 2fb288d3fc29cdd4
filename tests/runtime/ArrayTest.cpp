/*
 * Checks the typed arrays through name lookup and direct calls: elements convert to the array's
 * type on the way in, and reads outside the contents give null.
 */
#include "TestText.h"
#include "dizrt/Convert.h"
#include <gtest/gtest.h>

namespace {

TEST(Array, ByNameLengthPushAndSplice) {
    auto* array = new dz::IntArray{1, 2, 3};
    EXPECT_EQ(text(array->getFieldByName("length")), "3");
    // push converts to int, 4.9 to 4 and "5" to 5, and answers the new length.
    EXPECT_EQ(text(dz::call(array->getFieldByName("push"), {dz::Value(4.9), dz::Value("5")})), "5");
    EXPECT_EQ(text(dz::Value(array)), "[1,2,3,4,5]");

    // A start of -2 counts back from the end of 5 items, giving index 3, and the count of 10 is
    // cut to the 2 items left. A negative count removes nothing.
    dz::Value removed = dz::call(array->getFieldByName("splice"), {dz::Value(-2), dz::Value(10)});
    EXPECT_EQ(text(removed), "[4,5]");
    EXPECT_EQ(text(dz::call(array->getFieldByName("splice"), {dz::Value(1), dz::Value(-1)})), "[]");
    EXPECT_EQ(text(dz::Value(array)), "[1,2,3]");
    EXPECT_EQ(thrownBy([&] { array->setFieldByName("length", dz::Value(0)); }), "nothing");
    EXPECT_EQ(array->length(), 3);
}

TEST(Array, TypedElementsConvertAndOutOfRangeReadsAreNull) {
    auto* names = new dz::StringArray();
    names->push(dz::Value(2.5));
    names->push(dz::Value());
    EXPECT_EQ(names->items[0], std::string_view("2.5"));
    EXPECT_TRUE(names->items[1].isNull());
    EXPECT_TRUE(names->get(2).isNull());
    EXPECT_TRUE(names->get(-1).isNull());
    // Setting index 4 of a 2-item array lengthens it to 5.
    names->set(4, dz::Value("end"));
    EXPECT_EQ(names->length(), 5);

    auto* values = new dz::ValueArray{dz::Value(1), dz::Value("a")};
    auto* numbers = dz::fromValue<dz::FloatArray*>(dz::Value(values));
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->items.size(), 2u);
    EXPECT_EQ(dz::fromValue<dz::FloatArray*>(dz::Value(3)), nullptr);
}

} // namespace
