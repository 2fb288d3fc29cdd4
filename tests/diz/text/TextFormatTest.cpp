/*
 * Tests TextFormat's nineteen fields: which ones each constructor sets, how name-keyed writes
 * convert values, and the order of the field list. nonNullFields reads every name in fieldNames
 * and counts the non-null ones, so a record with nothing set gives 0.
 */
#include "diz/text/TextFormat.h"
#include "TextTesting.h"
#include "dizrt/Registry.h"

namespace {

using diz::text::TextFormat;
using namespace text_testing;

// This list is in alphabetical order and is also the expected order of listFieldNames, compared
// entry by entry.
const char* const fieldNames[] = {"align",    "blockIndent", "bold",          "bullet",      "color",
                                  "display",  "font",        "indent",        "italic",      "kerning",
                                  "leading",  "leftMargin",  "letterSpacing", "rightMargin", "size",
                                  "tabStops", "target",      "underline",     "url"};

int nonNullFields(TextFormat* f) {
    int n = 0;
    for (const char* name : fieldNames)
        n += f->getFieldByName(name).isNull() ? 0 : 1;
    return n;
}

TEST(TextFormat, StartsWithOnlyWhatTheConstructorWasGiven) {
    EXPECT_EQ(nonNullFields(new TextFormat()), 0);
    // The two-argument constructor sets only font and size.
    auto* f = new TextFormat(dz::String("DejaVu Sans"), dz::Value(14));
    EXPECT_EQ(nonNullFields(f), 2);
    EXPECT_EQ(text(f->getFieldByName("font")), "DejaVu Sans");
    EXPECT_EQ(dz::toInt(f->getFieldByName("size")), 14);
}

TEST(TextFormat, CreationByNameTakesTheThirteenArgumentsInOrder) {
    const dz::ClassInfo* info = dz::findClass("diz.text.TextFormat");
    ASSERT_NE(info, nullptr);
    // Arguments go in by position. Font stores 12 as the text "12", url stores 7 as "7", and the
    // thirteenth argument ends up in leading. Bullet, tabStops and display get no constructor
    // argument.
    dz::Value args[] = {12, 10, 0xFF, true, false, true, 7, "_blank", "center", 1, 2, 3, 4};
    auto* f = static_cast<TextFormat*>(dz::createInstance(info, args));
    EXPECT_EQ(text(f->font), "12");
    EXPECT_TRUE(f->size.isInt());
    EXPECT_EQ(text(f->url), "7");
    EXPECT_EQ(text(f->align), "center");
    EXPECT_EQ(dz::toInt(f->leading), 4);
    EXPECT_TRUE(f->bullet.isNull() && f->tabStops == nullptr && f->display.isNull());
    EXPECT_EQ(nonNullFields(static_cast<TextFormat*>(dz::createInstance(info, {}))), 0);
}

TEST(TextFormat, WritesByNameConvertStringsAndTabStopsAndKeepEverythingElse) {
    auto* f = new TextFormat();
    f->setFieldByName("font", 12);
    EXPECT_EQ(text(f->font), "12");
    // Font is converted to a string, while size keeps its int and bold keeps the string "yes"
    // without conversion.
    EXPECT_TRUE(f->getFieldByName("font").isString());
    f->setFieldByName("size", 12);
    EXPECT_TRUE(f->size.isInt() && f->size.i == 12);
    f->setFieldByName("bold", "yes");
    EXPECT_EQ(text(f->bold), "yes");
    f->setFieldByName("align", dz::Value());
    EXPECT_TRUE(f->align.isNull());

    // A float array is copied into ints with truncation, so 20.7 becomes 20.
    f->setFieldByName("tabStops", dz::Value(new dz::FloatArray{10.0, 20.7}));
    ASSERT_NE(f->tabStops, nullptr);
    EXPECT_EQ(f->tabStops->items[0], 10);
    EXPECT_EQ(f->tabStops->items[1], 20);
    auto* mixed = new dz::ValueArray{dz::Value(), dz::Value(5)};
    // In a mixed array a null element becomes 0.
    f->setFieldByName("tabStops", dz::Value(mixed));
    EXPECT_EQ(f->tabStops->items[0], 0);
    auto* ints = new dz::IntArray{1, 2};
    f->setFieldByName("tabStops", dz::Value(ints));
    // An IntArray is stored as that same object, not copied.
    EXPECT_EQ(f->tabStops, ints);
    EXPECT_EQ(f->getFieldByName("tabStops").object(), ints);
    // Anything that is not an array clears tabStops to null.
    f->setFieldByName("tabStops", "not an array");
    EXPECT_EQ(f->tabStops, nullptr);

    EXPECT_TRUE(f->getFieldByName("colour").isNull());
    // As with Font, an unknown name reads as null but throws on write.
    EXPECT_EQ(thrownBy([&] { f->setFieldByName("colour", 1); }), "Invalid field:colour");
}

TEST(TextFormat, ListsItsNineteenFieldsInAlphabeticalOrder) {
    auto* names = new dz::StringArray();
    (new TextFormat())->listFieldNames(names);
    ASSERT_EQ(names->length(), 19);
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(names->items[i], std::string_view(fieldNames[i]));
}

} // namespace
