/*
 * Checks that a record reads null, or 0 as a number, for absent fields and that writing an
 * existing name replaces its value. It also checks that names are case-sensitive and that fields
 * list and print in the order they were first added.
 */
#include "dizrt/Record.h"
#include "dizrt/Registry.h"
#include "TestText.h"
#include "dizrt/Array.h"
#include <gtest/gtest.h>

namespace {

TEST(Record, AbsentFieldsReadNullAndWritesAddOrReplace) {
    auto* record = new dz::Record();
    EXPECT_TRUE(record->getFieldByName("flags").isNull());
    EXPECT_EQ(record->getNumberById(dz::nameId("flags")), 0.0);
    record->setFieldByName("x", dz::Value(1.5));
    record->setFieldByName("result", dz::Value(true));
    record->setFieldByName("x", dz::Value("replaced"));
    EXPECT_EQ(text(record->getFieldByName("x")), "replaced");
    EXPECT_TRUE(record->getFieldByName("X").isNull());

    auto* names = new dz::StringArray();
    record->listFieldNames(names);
    ASSERT_EQ(names->length(), 2);
    EXPECT_EQ(names->items[0], std::string_view("x"));
    EXPECT_EQ(names->items[1], std::string_view("result"));
    EXPECT_EQ(text(dz::Value(record)), "{x: replaced, result: true}");
}

} // namespace
