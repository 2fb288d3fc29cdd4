/*
 * Tests TextField, whose properties live on a native text node that the diz_text_field_create slot
 * makes in the constructor. Name-keyed writes go through to the node, and each setter answers the
 * value it was given. Reads report what the node now holds. Enumeration properties cross to the
 * node as indexes and come back as new values. SlotSpy replaces single slots to record calls or
 * force an answer. The last test renders a field on a harness stage and samples its pixels.
 */
#include "diz/text/TextField.h"
#include "TextTesting.h"
#include "diz/Loader.h"
#include "diz/display/Stage.h"
#include "diz/text/TextFieldAutoSize.h"
#include "diz/text/TextFieldType.h"
#include "diz/text/TextFormat.h"
#include "dizrt/Enum.h"
#include "dizrt/Registry.h"

namespace {

using diz::text::TextField;
using diz::text::TextFieldAutoSize;
using diz::text::TextFieldType;
using diz::text::TextFormat;
using namespace text_testing;

TEST(TextField, IsMadeOnANewTextNodeAndNamedAfterIt) {
    auto* field = new TextField();
    EXPECT_FALSE(field->dizHandle.isNull());
    // The name is built from the instance ID, so a field with dizID 5 is named "TextField 5".
    EXPECT_EQ(text(field->dizGetName()), "TextField " + std::to_string(field->dizID));
    EXPECT_EQ(field->dizAsInteractiveObject(), field);
    const dz::ClassInfo* info = dz::findClass("diz.text.TextField");
    // Creating by name runs the constructor and gives a new ID. createEmptyInstance skips the
    // constructor, so no node handle is made.
    auto* byName = static_cast<TextField*>(dz::createInstance(info, {}));
    EXPECT_NE(byName->dizID, field->dizID);
    EXPECT_TRUE(static_cast<TextField*>(dz::createEmptyInstance(info))->dizHandle.isNull());

    SlotSpy create(TextField::diz_text_field_create);
    TextField::diz_text_field_create = dz::Value();
    // With the create slot emptied, construction itself throws.
    EXPECT_EQ(thrownBy([] { new TextField(); }), "Null Function Pointer");
}

TEST(TextField, PropertiesByNameReachTheNodeAndSettersAnswerWhatTheyWereGiven) {
    // written is the value given to the setter and read is what the node reports. For example,
    // 0x1234567 keeps only its low 24 bits, 0x234567. A maxChars of -3 reads 0. Scrolling past the
    // end of an empty field reads scrollV 1 and scrollH 0.
    struct Case {
        const char* name;
        dz::Value written;
        dz::Value read; // what the node reports afterwards
    } cases[] = {
        {"text", "hello", "hello"},
        {"text", 42, "42"},
        {"textColor", 0x1234567, 0x234567},
        {"selectable", false, false},
        {"displayAsPassword", true, true},
        {"multiline", 1, true},
        {"wordWrap", true, true},
        {"border", true, true},
        {"borderColor", 0xFF, 0xFF},
        {"background", true, true},
        {"backgroundColor", 0x00FF00, 0x00FF00},
        {"maxChars", -3, 0},
        {"scrollV", 100, 1},
        {"scrollH", 100, 0},
    };
    for (const Case& c : cases) {
        auto* field = new TextField();
        dz::Value answered = field->setFieldByName(c.name, c.written);
        // The setter answers its argument, not the value the node ended up with.
        EXPECT_TRUE(dz::valuesEqual(answered, c.written)) << c.name;
        EXPECT_TRUE(dz::valuesEqual(field->getFieldByName(c.name), c.read))
            << c.name << " read " << text(c.read);
    }
}

TEST(TextField, ReadOnlyMetricsIgnoreWritesAndEmbedFontsIsAlwaysTrue) {
    auto* field = new TextField();
    field->dizSetText("Hello");
    double width = field->dizGetTextWidth();
    // The measured width must come within 0.01 of a precomputed value.
    EXPECT_NEAR(width, 5191 * 12 / 2048.0, 0.01);
    // A write to textWidth still answers 3, but the width read afterwards is the measured one.
    EXPECT_EQ(dz::toInt(field->setFieldByName("textWidth", 3)), 3);
    EXPECT_EQ(dz::toFloat(field->getFieldByName("textWidth")), width);
    field->setFieldByName("numLines", 9);
    EXPECT_EQ(field->dizGetNumLines(), 1);
    // Asking for no embedded fonts still answers true.
    EXPECT_TRUE(field->dizSetEmbedFonts(false));
    EXPECT_TRUE(dz::toBool(field->getFieldByName("embedFonts")));
}

TEST(TextField, DefaultFormatIsAFreshRecordOnEveryRead) {
    auto* field = new TextField();
    TextFormat* first = field->dizGetDefaultTextFormat();
    TextFormat* second = field->dizGetDefaultTextFormat();
    // Each read builds a new TextFormat from the node, so two reads never give the same object.
    EXPECT_NE(first, second);
    EXPECT_EQ(text(first->font), "DejaVu Sans");
    EXPECT_EQ(dz::toFloat(first->size), 12);
    ASSERT_NE(first->tabStops, nullptr);

    first->bold = true;
    // Changing a returned record does not reach the field until it is passed to the setter.
    EXPECT_FALSE(dz::toBool(field->dizGetDefaultTextFormat()->bold));
    EXPECT_EQ(field->dizSetDefaultTextFormat(first), first);
    EXPECT_TRUE(dz::toBool(field->dizGetDefaultTextFormat()->bold));
    // A value that is not a TextFormat is ignored, and the bold format set before stays.
    field->setFieldByName("defaultTextFormat", "not a format");
    EXPECT_TRUE(dz::toBool(field->dizGetDefaultTextFormat()->bold));
}

TEST(TextField, SetTextFormatSendsMinusOneForIndexesLeftOut) {
    auto* field = new TextField();
    field->dizSetText("abcd");
    auto* bold = new TextFormat();
    bold->bold = true;
    // The spy records the three calls below. Argument 1 is the format, 2 the begin index and 3 the
    // end index.
    SlotSpy spy(TextField::diz_text_field_set_text_format);
    field->setTextFormat(bold);
    // When called by name, the null end index is treated as left out, so the calls give (-1,-1),
    // (2,-1) and then an end of 1.
    dz::call(field->getFieldByName("setTextFormat"), {bold, 2, dz::Value()});
    field->setTextFormat(bold, dz::Opt<int32_t>{true, 0}, dz::Opt<int32_t>{true, 1});
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.argument(0, 1).object(), bold);
    EXPECT_EQ(dz::toInt(spy.argument(0, 2)), -1);
    EXPECT_EQ(dz::toInt(spy.argument(0, 3)), -1);
    EXPECT_EQ(dz::toInt(spy.argument(1, 2)), 2);
    EXPECT_EQ(dz::toInt(spy.argument(1, 3)), -1);
    EXPECT_EQ(dz::toInt(spy.argument(2, 3)), 1);
    // Formatting text ranges leaves the default format not bold.
    EXPECT_FALSE(dz::toBool(field->dizGetDefaultTextFormat()->bold));
}

TEST(TextField, AutoSizeCrossesAsItsIndexAndComesBackAsANewValue) {
    auto* field = new TextField();
    field->dizSetText("Hello");
    EXPECT_EQ(field->dizSetAutoSize(dz::Value(TextFieldAutoSize::LEFT)), TextFieldAutoSize::LEFT);
    // The read builds a new EnumValue from the node's index, so it is equal to LEFT by enumEq but
    // is not the same object.
    dz::EnumValue* read = field->dizGetAutoSize();
    EXPECT_NE(read, TextFieldAutoSize::LEFT);
    EXPECT_TRUE(dz::enumEq(read, TextFieldAutoSize::LEFT));
    // Auto-sizing fits the width to the text width plus 4.
    EXPECT_NEAR(field->dizGetWidth(), 5191 * 12 / 2048.0 + 4, 0.01);

    // A member of a different enumeration answers null from the setter.
    EXPECT_EQ(field->dizSetAutoSize(dz::Value(TextFieldType::INPUT)), nullptr);
    field->dizSetAutoSize(dz::Value(TextFieldAutoSize::RIGHT));
    // Written by name, the wrong enumeration leaves autoSize NONE even though it was RIGHT before.
    field->setFieldByName("autoSize", dz::Value(TextFieldType::INPUT));
    EXPECT_TRUE(dz::enumEq(field->dizGetAutoSize(), TextFieldAutoSize::NONE));

    SlotSpy outside(TextField::diz_text_field_get_auto_size, answering(dz::Value(7)));
    // An index with no matching member throws when read.
    EXPECT_EQ(thrownBy([&] { field->dizGetAutoSize(); }), "7 is not a valid enum constructor index");
}

TEST(TextField, OnlyTheSharedInputValueMakesAnInputField) {
    auto* field = new TextField();
    EXPECT_EQ(field->dizGetType(), TextFieldType::DYNAMIC);
    field->dizSetType(dz::Value(TextFieldType::INPUT));
    EXPECT_EQ(field->dizGetType(), TextFieldType::INPUT);
    // The value has INPUT's index but is not the shared INPUT instance. The setter answers it, yet
    // the field stays DYNAMIC, because only identity with INPUT counts.
    dz::EnumValue* madeByIndex = dz::createEnumIndex(&TextFieldType::info, 1, nullptr);
    EXPECT_EQ(field->dizSetType(dz::Value(madeByIndex)), madeByIndex);
    EXPECT_EQ(field->dizGetType(), TextFieldType::DYNAMIC);

    SlotSpy null(TextField::diz_text_field_get_type, answering(dz::Value()));
    // A null answer from the node reads as DYNAMIC.
    EXPECT_EQ(field->dizGetType(), TextFieldType::DYNAMIC);
}

TEST(TextField, AppendTextAddsToWhatTheNodeHolds) {
    auto* field = new TextField();
    field->dizSetHTMLText("<b>ab</b>");
    field->appendText("cd");
    field->appendText(dz::String());
    // The HTML tags are not part of the plain text. Appending an empty string adds nothing.
    EXPECT_EQ(text(field->dizGetText()), "abcd");
    EXPECT_NE(text(field->dizGetHTMLText()).find("abcd"), std::string::npos);
}

TEST(TextField, ListsItsPropertiesAlphabeticallyBeforeItsBases) {
    auto* names = new dz::StringArray();
    (new TextField())->listFieldNames(names);
    const char* const own[] = {"autoSize",
                               "background",
                               "backgroundColor",
                               "border",
                               "borderColor",
                               "bottomScrollV",
                               "defaultTextFormat",
                               "displayAsPassword",
                               "embedFonts",
                               "htmlText",
                               "maxChars",
                               "maxScrollH",
                               "maxScrollV",
                               "multiline",
                               "numLines",
                               "scrollH",
                               "scrollV",
                               "selectable",
                               "text",
                               "textColor",
                               "textHeight",
                               "textWidth",
                               "type",
                               "wordWrap"};
    // The 24 own names come first in alphabetical order. The base classes' names follow from index
    // 24.
    ASSERT_GT(names->length(), 24);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(names->items[i], std::string_view(own[i]));
    EXPECT_EQ(names->items[24], std::string_view("doubleClickEnabled"));
}

// The field covers x 20 to 70 and y 30 to 50 of a 200 by 100 stage, on a background the test
// checks by its pixel value.
TEST(TextField, ShowsOnTheStage) {
    dz::Value stageNode = dz::call(dz::Value(diz::Loader::load("harness_create_stage", 2)), {200, 100});
    auto* stage = new diz::display::Stage(stageNode, 200, 100);
    auto* field = new TextField();
    field->dizSetX(20);
    field->dizSetY(30);
    field->dizSetWidth(50);
    field->dizSetHeight(20);
    field->dizSetBackground(true);
    field->dizSetBackgroundColor(0x0000FF);
    field->dizSetText("MM");
    stage->addChild(field);
    dz::call(dz::Value(diz::Loader::load("harness_render_stage", 1)), {stageNode});
    auto pixel = [&](int x, int y) {
        return static_cast<uint32_t>(
            dz::toInt(dz::call(dz::Value(diz::Loader::load("harness_frame_pixel", 3)), {stageNode, x, y})));
    };
    // The point (65,45) is inside the field but past the two glyphs, so it shows the background.
    // The point (75,45) is outside the field and reads 0.
    EXPECT_EQ(pixel(65, 45), 0xFF0000FFu);
    EXPECT_EQ(pixel(75, 45), 0u);
    // Pixels in the area where "MM" is drawn that differ from the background count as glyph ink.
    // More than 30 shows the text was rendered.
    int ink = 0;
    for (int y = 32; y < 46; ++y)
        for (int x = 22; x < 44; ++x)
            ink += pixel(x, y) != 0xFF0000FFu ? 1 : 0;
    EXPECT_GT(ink, 30);
}

} // namespace
