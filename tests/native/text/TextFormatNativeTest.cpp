/*
 * Tests how TextFormat records cross into the field. Reading the default format writes every
 * attribute into a record by name. Setting a format applies only the fields the record gives, and
 * the default affects only text set later. Character attributes cover exactly [begin, end) and
 * paragraph attributes whole paragraphs. Loosely typed fields are coerced and clamped. Font
 * selection is checked through the measured width of "Hello" in each face.
 */
#include "TextNative.h"
#include "diz/text/TextFormat.h"
#include "dizrt/Array.h"
#include <cmath>

namespace {

using namespace textnative;
using diz::text::TextFormat;

// Widths of "Hello" at 12 pixels from each face's own advances (2048 units to the em).
constexpr double sansHello = 5191 * 12 / 2048.0;
// Bold "Hello" is 5914 × 12 / 2048 ≈ 34.65 px against about 30.42 px regular.
constexpr double boldHello = 5914 * 12 / 2048.0;
constexpr double monoHello = 6165 * 12 / 2048.0;
constexpr double serifHello = 5541 * 12 / 2048.0;

// Fields left unassigned are not applied when the record is passed to a setter; the font stays
// "DejaVu Sans" after a bold-only default.
TextFormat* emptyFormat() {
    return new TextFormat(dz::EmptyTag{});
}

TextFormat* defaultFormatOf(const dz::Value& f) {
    TextFormat* format = emptyFormat();
    // The getter fills the record it is given and does not return a new one.
    call("diz_text_field_get_def_text_format", {f, format});
    return format;
}

double helloWidthWith(TextFormat* format) {
    dz::Value f = newField("Hello");
    call("diz_text_field_set_text_format", {f, format, -1, -1});
    return number(call("diz_text_field_get_text_width", {f}));
}

TEST(TextFormatNative, TheDefaultFormatIsWrittenIntoTheRecordByName) {
    TextFormat* d = defaultFormatOf(newField());
    EXPECT_EQ(textOf(d->font), "DejaVu Sans");
    EXPECT_EQ(dz::toFloat(d->size), 12);
    EXPECT_EQ(dz::toInt(d->color), 0);
    EXPECT_EQ(textOf(d->align), "left");
    EXPECT_TRUE(d->bold.isBool() && !d->bold.b);
    EXPECT_EQ(textOf(d->url), "");
    ASSERT_NE(d->tabStops, nullptr);
    EXPECT_EQ(d->tabStops->length(), 0);
    EXPECT_EQ(textOf(d->display), "block");
}

TEST(TextFormatNative, SettingTheDefaultChangesOnlyWhatTheRecordGivesAndOnlyLaterText) {
    dz::Value f = newField("Hello");
    TextFormat* bold = emptyFormat();
    bold->bold = true;
    bold->tabStops = new dz::IntArray{40, 80};
    call("diz_text_field_set_def_text_format", {f, bold});
    // A null default format is ignored, so the bold default and its tab stops survive.
    call("diz_text_field_set_def_text_format", {f, dz::Value()});
    TextFormat* d = defaultFormatOf(f);
    EXPECT_TRUE(dz::toBool(d->bold));
    EXPECT_EQ(textOf(d->font), "DejaVu Sans");
    ASSERT_EQ(d->tabStops->length(), 2);
    EXPECT_EQ(d->tabStops->items[1], 80);
    // The existing "Hello" keeps its regular width; it becomes bold only after the text is set
    // again.
    EXPECT_NEAR(number(call("diz_text_field_get_text_width", {f})), sansHello, 0.01);
    call("diz_text_field_set_text", {f, "Hello"});
    EXPECT_NEAR(number(call("diz_text_field_get_text_width", {f})), boldHello, 0.01);
}

TEST(TextFormatNative, RangesReachTheCharactersTheIndexesName) {
    // -1 leaves an end open: (-1, -1) covers everything, (2, -1) only character 2, and (-1, 2) the
    // first two. An end past the text clamps. A reversed range or one wholly past the text changes
    // nothing.
    struct Case {
        int32_t begin, end;
        const char* bold; // per character of "abcdef"
    } cases[] = {
        {-1, -1, "xxxxxx"}, {2, -1, "..x..."},  {1, 4, ".xxx.."},  {3, 100, "...xxx"},
        {4, 2, "......"},   {10, 12, "......"}, {-1, 2, "xx...."},
    };
    for (const Case& c : cases) {
        dz::Value f = newField("abcdef");
        TextFormat* bold = emptyFormat();
        bold->bold = true;
        call("diz_text_field_set_text_format", {f, bold, c.begin, c.end});
        std::string seen;
        for (int32_t i = 0; i < 6; ++i)
            seen += contentOf(f).formatAt(i).bold ? 'x' : '.';
        EXPECT_EQ(seen, c.bold) << c.begin << ", " << c.end;
        // A ranged format never changes the field's default format.
        EXPECT_FALSE(contentOf(f).defaultFormat().bold);
    }
}

TEST(TextFormatNative, ParagraphAttributesReachWholeParagraphsAndCharacterOnesOnlyTheRange) {
    dz::Value f = newField("ab\ncd\nef");
    TextFormat* format = emptyFormat();
    format->align = "CENTER";
    format->italic = true;
    // In "ab\ncd\nef", index 4 is "d". Centre alignment covers its whole paragraph, "cd" and its
    // newline (3–5), while italic covers only index 4. The uppercase "CENTER" is accepted.
    call("diz_text_field_set_text_format", {f, format, 4, 5});
    std::string align, italic;
    for (int32_t i = 0; i < 8; ++i) {
        align += contentOf(f).formatAt(i).align == diz::text::Align::Center ? 'c' : '.';
        italic += contentOf(f).formatAt(i).italic ? 'i' : '.';
    }
    EXPECT_EQ(align, "...ccc..");
    EXPECT_EQ(italic, "....i...");
}

TEST(TextFormatNative, FieldsOfAnyKindAreReadAsWellAsTheyCanBe) {
    TextFormat* given = emptyFormat();
    // The string "24" is read as 24 and the unknown "middle" falls back to left. The colour loses
    // its top byte. Float tab stops become whole numbers, so 10.9 gives 10. The invalid font byte
    // becomes U+FFFD.
    given->size = "24";
    given->align = "middle";
    given->color = 0x7F123456;
    given->tabStops = dz::fromValue<dz::IntArray*>(dz::Value(new dz::FloatArray{10.9, -3}));
    given->font = dz::String("Dej\xFF");
    dz::Value f = newField("x");
    call("diz_text_field_set_def_text_format", {f, given});
    const diz::text::Format& d = contentOf(f).defaultFormat();
    EXPECT_EQ(d.size, 24);
    EXPECT_EQ(d.align, diz::text::Align::Left);
    EXPECT_EQ(d.color, 0x123456);
    EXPECT_EQ(d.tabStops, (std::vector<int32_t>{10, -3}));
    EXPECT_EQ(d.font, "Dej\xEF\xBF\xBD");

    TextFormat* huge = emptyFormat();
    huge->size = 1e12;
    huge->leading = std::nan("");
    call("diz_text_field_set_def_text_format", {f, huge});
    // A size of 1e12 is clamped to 1000 and NaN leading becomes 0.
    EXPECT_EQ(contentOf(f).defaultFormat().size, 1000);
    EXPECT_EQ(contentOf(f).defaultFormat().leading, 0);
}

// "monospace" resolves to the mono face and an unknown name falls back to the sans face. Doubling
// the size doubles the width.
TEST(TextFormatNative, FacesFollowTheFormat) {
    struct Case {
        const char* font;
        bool bold;
        double size;
        double width;
    } cases[] = {
        {"DejaVu Sans", false, 12, sansHello},   {nullptr, true, 12, boldHello},
        {nullptr, false, 24, 2 * sansHello},     {"monospace", false, 12, monoHello},
        {"DejaVu Serif", false, 12, serifHello}, {"No Such Face 123", false, 12, sansHello},
    };
    for (const Case& c : cases) {
        TextFormat* format = emptyFormat();
        if (c.font) format->font = c.font;
        format->bold = c.bold;
        format->size = c.size;
        EXPECT_NEAR(helloWidthWith(format), c.width, 0.02) << (c.font ? c.font : "bold");
    }
}

TEST(TextFormatNative, TextColourChangesAllTextAndTheDefault) {
    dz::Value f = newField("ab");
    TextFormat* red = emptyFormat();
    red->color = 0xFF0000;
    call("diz_text_field_set_text_format", {f, red, 0, 1});
    // Setting the text colour overrides the earlier ranged red on every character and also sets
    // the default.
    call("diz_text_field_set_text_color", {f, 0x00FF00});
    EXPECT_EQ(contentOf(f).formatAt(0).color, 0x00FF00);
    EXPECT_EQ(contentOf(f).formatAt(1).color, 0x00FF00);
    EXPECT_EQ(dz::toInt(defaultFormatOf(f)->color), 0x00FF00);
}

} // namespace
