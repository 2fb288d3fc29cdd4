/*
 * Tests enum support using two enums declared with DZ_ENUM and DZ_DEFINE_ENUM that share the tag
 * NONE at the same index. The suite boots both enums once, before any test reads their shared
 * members. The tests cover tag, index and text forms; creating new values by index or by name;
 * errors for bad indices, names and argument counts; structural equality; by-name reads of
 * members; and the empty instance.
 */
#include "dizrt/Enum.h"
#include "TestText.h"
#include "dizrt/Registry.h"
#include <gtest/gtest.h>

namespace {

// The order of names fixes each member's index: in Caps, ROUND is 0, NONE is 1 and SQUARE is 2.
DZ_ENUM(Caps, ROUND, NONE, SQUARE)
DZ_DEFINE_ENUM(Caps, "test.shapes.Caps", ROUND, NONE, SQUARE)
DZ_ENUM(Scale, NORMAL, NONE, VERTICAL, HORIZONTAL)
DZ_DEFINE_ENUM(Scale, "test.shapes.Scale", NORMAL, NONE, VERTICAL, HORIZONTAL)

class Enum : public testing::Test {
protected:
    // Runs once for the suite, and must run before Caps::ROUND or any other shared member is used.
    static void SetUpTestSuite() {
        Caps::boot();
        Scale::boot();
    }
    // Builds the parameter list given to an enum value.
    static dz::ArrayBase* list(std::initializer_list<dz::Value> items) { return new dz::ValueArray(items); }
};

TEST_F(Enum, SharedMembersHaveTagIndexAndTextForms) {
    EXPECT_EQ(text(dz::Value(Caps::ROUND)), "ROUND");
    // The qualified name uses the short enum name, not the registered name test.shapes.Caps.
    EXPECT_EQ(Caps::ROUND->qualifiedName(), std::string_view("Caps.ROUND"));
    EXPECT_EQ(dz::enumIndex(Caps::SQUARE), 2);
    EXPECT_EQ(dz::enumIndex(Scale::HORIZONTAL), 3);
    EXPECT_TRUE(Caps::ROUND->params == nullptr);
    // The text of a value with parameters appends them in parentheses, comma-separated, each in
    // its own text form.
    auto* withParams =
        new dz::EnumValue(&Caps::info, dz::String("ROUND"), list({dz::Value(1), dz::Value("a")}), 0);
    EXPECT_EQ(text(dz::Value(withParams)), "ROUND(1,a)");
}

TEST_F(Enum, CreationByIndexGivesANewValueEqualInStructure) {
    // Index 2 is SQUARE. Creation returns a fresh object rather than the shared member, yet the
    // two are equal in structure.
    dz::EnumValue* square = dz::createEnumIndex(&Caps::info, 2, nullptr);
    EXPECT_NE(square, Caps::SQUARE);
    EXPECT_TRUE(dz::enumEq(square, Caps::SQUARE));
    EXPECT_EQ(square->tag, std::string_view("SQUARE"));
    EXPECT_EQ(square->index, 2);
    EXPECT_NE(dz::createEnum(&Caps::info, "ROUND", nullptr), Caps::ROUND);
}

TEST_F(Enum, CreationErrors) {
    struct Case {
        std::function<void()> create;
        const char* error;
    };
    // Caps has three members, so 3 and -1 are out of range. Names are case-sensitive and a null
    // name is rejected. ROUND takes no parameters, so even a one-element list fails the count, and
    // a bad name given with parameters reports the name, not the count.
    const Case cases[] = {
        {[] { dz::createEnumIndex(&Caps::info, 3, nullptr); }, "3 is not a valid enum constructor index"},
        {[] { dz::createEnumIndex(&Caps::info, -1, nullptr); }, "-1 is not a valid enum constructor index"},
        {[] { dz::createEnum(&Caps::info, "round", nullptr); }, "Invalid constructor"},
        {[] { dz::createEnum(&Caps::info, dz::String(), nullptr); }, "Invalid constructor"},
        {[] { dz::createEnum(&Caps::info, "ROUND", list({dz::Value(1)})); }, "Invalid Arg Count"},
        {[] { dz::createEnum(&Caps::info, "round", list({dz::Value(1)})); }, "Invalid constructor"},
        {[] { dz::createEnumIndex(&Caps::info, 0, list({dz::Value()})); }, "Invalid Arg Count"},
        {[] { dz::enumIndex(nullptr); }, "enumIndex : null value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thrownBy(c.create), c.error);
}

TEST_F(Enum, StructuralEquality) {
    // An empty parameter list is not the same as no list: it differs from the shared ROUND, whose
    // params is null, but two empty lists match.
    dz::EnumValue* emptyList = dz::createEnum(&Caps::info, "ROUND", list({}));
    EXPECT_FALSE(dz::enumEq(emptyList, Caps::ROUND));
    EXPECT_TRUE(dz::enumEq(emptyList, dz::createEnum(&Caps::info, "ROUND", list({}))));
    EXPECT_TRUE(dz::enumEq(dz::createEnum(&Caps::info, "ROUND", nullptr), Caps::ROUND));
    // The same index in two enums is not enough; equality also needs the same enum.
    EXPECT_FALSE(dz::enumEq(Caps::NONE, Scale::NONE));
    EXPECT_EQ(dz::enumIndex(Caps::NONE), dz::enumIndex(Scale::NONE));
    EXPECT_FALSE(dz::enumEq(Caps::ROUND, nullptr));
    EXPECT_TRUE(dz::enumEq(nullptr, nullptr));

    auto* a = new dz::EnumValue(&Caps::info, dz::String("ROUND"), list({dz::Value(1), dz::Value("x")}), 0);
    auto* b = new dz::EnumValue(&Caps::info, dz::String("ROUND"), list({dz::Value(1.0), dz::Value("x")}), 0);
    auto* c = new dz::EnumValue(&Caps::info, dz::String("ROUND"), list({dz::Value(1), dz::Value("y")}), 0);
    // Parameters compare by value, so integer 1 and float 1.0 match, while x and y do not.
    EXPECT_TRUE(dz::enumEq(a, b));
    EXPECT_FALSE(dz::enumEq(a, c));
}

TEST_F(Enum, ByNameMembersReadAndNothingWrites) {
    EXPECT_EQ(dz::getClassField(&Caps::info, "SQUARE").object(), Caps::SQUARE);
    // VERTICAL belongs to Scale, and the lookup is case-sensitive.
    EXPECT_TRUE(dz::getClassField(&Caps::info, "VERTICAL").isNull());
    EXPECT_TRUE(dz::getClassField(&Caps::info, "square").isNull());
    EXPECT_EQ(thrownBy([] { dz::setClassField(&Caps::info, "SQUARE", dz::Value()); }),
              "Invalid field:SQUARE");
    EXPECT_EQ(thrownBy([] { Caps::ROUND->setFieldByName("tag", dz::Value("X")); }), "Invalid field:tag");
    // The rejected write left the tag unchanged.
    EXPECT_EQ(text(dz::Value(Caps::ROUND)), "ROUND");
}

TEST_F(Enum, AnEmptyValueIsNoMember) {
    // An empty instance has no tag, index -1 and no params, yet it still counts as an instance of
    // its own enum.
    auto* empty = dynamic_cast<dz::EnumValue*>(dz::createEmptyInstance(&Caps::info));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->tag, std::string_view(""));
    EXPECT_EQ(empty->index, -1);
    EXPECT_EQ(empty->params, nullptr);
    EXPECT_TRUE(dz::isInstanceOf(empty, &Caps::info));
    EXPECT_FALSE(dz::isInstanceOf(empty, &Scale::info));
    EXPECT_FALSE(dz::enumEq(empty, Caps::ROUND));
}

} // namespace
