/*
 * Checks the native array constructors. dz_int_array_new copies a given buffer, fills with zeros
 * when it gets no buffer, and gives an empty array for a negative count. dz_array_new makes a
 * value array of nulls that can hold strings set into it.
 */
#include "dizrt/Array.h"
#include "dizrt/native.h"
#include <gtest/gtest.h>

namespace {

// Gives null for any tag but DZ_OBJECT, so the dynamic_casts below fail cleanly instead of reading
// the wrong union member.
dz::Object* objectOf(dz_value v) {
    return v.tag == DZ_OBJECT ? static_cast<dz::Object*>(v.u.o) : nullptr;
}

TEST(NativeArray, IntArrayFromNativeCodeCopiesItsItems) {
    const int32_t items[] = {10, -20, 30};
    auto* made = dynamic_cast<dz::IntArray*>(objectOf(dz_int_array_new(items, 3)));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::vector<int32_t>(made->items.begin(), made->items.end()),
              (std::vector<int32_t>{10, -20, 30}));

    auto* zeros = dynamic_cast<dz::IntArray*>(objectOf(dz_int_array_new(nullptr, 2)));
    ASSERT_NE(zeros, nullptr);
    EXPECT_EQ(zeros->length(), 2);
    EXPECT_EQ(zeros->items[1], 0);
    EXPECT_EQ(dz_array_length(dz_int_array_new(items, -1)), 0);
}

TEST(NativeArray, AnArrayOfAnyValuesStartsWithNullsAndHoldsStrings) {
    dz_value array = dz_array_new(2);
    EXPECT_EQ(dz_array_length(array), 2);
    EXPECT_TRUE(dz_is_null(dz_array_get(array, 1)));
    dz_array_set(array, 1, dz_string("oat", -1));
    auto* made = dynamic_cast<dz::ValueArray*>(objectOf(array));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->items[1].string().view(), "oat");
    EXPECT_EQ(dz_array_length(dz_array_new(-1)), 0);
}

} // namespace
