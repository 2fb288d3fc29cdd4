/*
 * Checks layout numbers against the default face's own tables: the width and height of "Hello",
 * line counts for each kind of break and for wrapping, and leading between lines. It also covers
 * line placement by alignment and left margin, auto-size modes fitting the box around a chosen
 * edge, and clamping of vertical and horizontal scroll.
 */
#include "TextNative.h"
#include <cmath>

namespace {

using namespace textnative;

// From the default face's own tables: advances of H, e, l, l, o (5191 units) and ascender plus
// descender (1901 + 483 units), 2048 units to the em, at the default size of 12 pixels.
constexpr double helloWidth = 5191 * 12 / 2048.0;
// About 13.97 px per line; helloWidth is about 30.42 px.
constexpr double lineHeight = (1901 + 483) * 12 / 2048.0;

// "num_lines" becomes a call to diz_text_field_get_num_lines with the field.
double metric(const dz::Value& f, const char* name) {
    return number(call((std::string("diz_text_field_get_") + name).c_str(), {f}));
}

TEST(TextMetrics, AKnownStringInTheDefaultFaceHasTheFacesMetrics) {
    dz::Value f = newField("Hello");
    EXPECT_NEAR(metric(f, "text_width"), helloWidth, 0.01);
    EXPECT_NEAR(metric(f, "text_height"), lineHeight, 0.01);
    EXPECT_EQ(metric(f, "num_lines"), 1);
}

TEST(TextMetrics, LinesCountParagraphBreaksOfEveryKindAndWrapping) {
    // "\r\n" counts as one break and a lone "\r" as one. A trailing newline adds an empty last
    // line, and empty text is still one line. With wrapping, the 96-pixel area splits the sentence
    // into 3 lines.
    struct Case {
        const char* text;
        bool wrap;
        int lines;
    } cases[] = {
        {"", false, 1},
        {"a\nb\r\nc\rd", false, 4},
        {"a\n", false, 2},
        {"one two three four five six seven", false, 1},
        {"one two three four five six seven", true, 3},
    };
    for (const Case& c : cases) {
        dz::Value f = newField(c.text);
        call("diz_text_field_set_word_wrap", {f, c.wrap});
        EXPECT_EQ(metric(f, "num_lines"), c.lines) << c.text;
        // Height is lines times lineHeight, with empty lines counted in full.
        EXPECT_NEAR(metric(f, "text_height"), c.lines * lineHeight, 0.05) << c.text;
    }
}

TEST(TextMetrics, LeadingGoesBetweenLines) {
    dz::Value f = newField("a\nb\nc");
    auto* format = new dz::Record();
    format->setFieldByName("leading", 5);
    call("diz_text_field_set_text_format", {f, format, -1, -1});
    // Leading goes only between lines: 3 × 13.97 + 2 × 5 ≈ 51.9 px.
    EXPECT_NEAR(metric(f, "text_height"), 3 * lineHeight + 2 * 5, 0.05);
}

TEST(TextMetrics, AlignmentAndMarginsPlaceLinesInTheTextArea) {
    // Centring in the 96-pixel area gives (96 − 30.42) / 2 ≈ 32.79. A 10-pixel margin leaves 86 px
    // to centre in, giving 10 + 27.79 ≈ 37.79.
    struct Case {
        const char* align;
        double leftMargin;
        bool wrap;
        double left; // where the line starts in the 96-pixel text area
    } cases[] = {
        {"left", 0, false, 0},
        {"center", 0, false, (96 - helloWidth) / 2},
        {"right", 0, false, 96 - helloWidth},
        {"right", 0, true, 96 - helloWidth},
        {"left", 10, false, 10},
        {"center", 10, true, 10 + (86 - helloWidth) / 2},
    };
    for (const Case& c : cases) {
        dz::Value f = newField("Hello");
        call("diz_text_field_set_word_wrap", {f, c.wrap});
        auto* format = new dz::Record();
        format->setFieldByName("align", c.align);
        format->setFieldByName("leftMargin", c.leftMargin);
        // Alignment and margin are paragraph attributes, so the range 0–1 is enough to place the
        // whole line.
        call("diz_text_field_set_text_format", {f, format, 0, 1});
        diz::text::TextContent& field = contentOf(f);
        const auto& layout = field.layout();
        EXPECT_NEAR(layout.lineLeft(layout.lines()[0], field.areaWidth()), c.left, 0.02) << c.align << c.wrap;
    }
}

TEST(TextMetrics, AutoSizeFitsTheBoxToTheTextKeepingTheChosenEdge) {
    // The box grows to helloWidth + 4 ≈ 34.42 px, a 2-pixel gutter on each side. Mode 1 keeps the
    // left edge at 50. Mode 3 keeps the right edge at 150, so x ≈ 115.58. Mode 0 keeps the centre
    // at 100, so x ≈ 82.79.
    struct Case {
        int mode;
        double x; // where the box starts, for a box that was 100 wide at x = 50
    } cases[] = {{1, 50}, {3, 150 - (helloWidth + 4)}, {0, 100 - (helloWidth + 4) / 2}};
    for (const Case& c : cases) {
        dz::Value f = newField("Hello");
        call("diz_display_object_set_x", {f, 50.0});
        call("diz_text_field_set_auto_size", {f, c.mode});
        EXPECT_NEAR(number(call("diz_display_object_get_width", {f})), helloWidth + 4, 0.01) << c.mode;
        EXPECT_NEAR(number(call("diz_display_object_get_height", {f})), lineHeight + 4, 0.01) << c.mode;
        EXPECT_NEAR(number(call("diz_display_object_get_x", {f})), c.x, 0.01) << c.mode;
    }
}

TEST(TextMetrics, AutoSizeFollowsLaterChangesAndKeepsTheWidthOfWrappedText) {
    dz::Value f = newField("Hello");
    call("diz_text_field_set_auto_size", {f, 1});
    call("diz_text_field_set_text", {f, "Hello\nHello"});
    // Auto size refits when the text changes later, here to two lines.
    EXPECT_NEAR(number(call("diz_display_object_get_height", {f})), 2 * lineHeight + 4, 0.05);

    call("diz_text_field_set_word_wrap", {f, true});
    call("diz_display_object_set_width", {f, 30.0});
    call("diz_text_field_set_text", {f, "aaa bbb ccc"});
    // With word wrap on, the width stays at 30 and only the height grows, to 3 lines.
    EXPECT_EQ(number(call("diz_display_object_get_width", {f})), 30);
    EXPECT_NEAR(number(call("diz_display_object_get_height", {f})), 3 * lineHeight + 4, 0.05);

    // In mode 2 the box keeps its last size even after the text shrinks to one line.
    call("diz_text_field_set_auto_size", {f, 2});
    call("diz_text_field_set_text", {f, "a"});
    EXPECT_NEAR(number(call("diz_display_object_get_height", {f})), 3 * lineHeight + 4, 0.05);
}

TEST(TextMetrics, VerticalScrollingStaysWithinTheLinesThatCanBeShown) {
    dz::Value f = newField("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    // Four gutter pixels plus exactly three lines and a spare pixel, so 3 lines fit. Ten lines
    // then give a maximum scroll of 10 − 3 + 1 = 8.
    call("diz_display_object_set_height", {f, 4 + 3 * lineHeight + 1});
    EXPECT_EQ(metric(f, "max_scroll_v"), 8);
    EXPECT_EQ(metric(f, "bottom_scroll_v"), 3);
    // 100 clamps to 8, and both −4 and 0 clamp to 1.
    for (auto [asked, kept] : {std::pair{5, 5}, {100, 8}, {-4, 1}, {0, 1}}) {
        call("diz_text_field_set_scroll_v", {f, asked});
        EXPECT_EQ(metric(f, "scroll_v"), kept) << asked;
    }
    call("diz_text_field_set_scroll_v", {f, 7});
    EXPECT_EQ(metric(f, "bottom_scroll_v"), 9);
    // Shorter text pulls the scroll back to 1.
    call("diz_text_field_set_text", {f, "short"});
    EXPECT_EQ(metric(f, "scroll_v"), 1);
    EXPECT_EQ(metric(f, "max_scroll_v"), 1);
}

TEST(TextMetrics, HorizontalScrollingReachesTheEndOfTheLongestLine) {
    std::string wide(40, 'M');
    dz::Value f = newField(wide.c_str());
    double textWidth = metric(f, "text_width");
    // Forty Ms are about 414 px, so the maximum horizontal scroll is ceil(414.1 − 96) = 319.
    EXPECT_EQ(metric(f, "max_scroll_h"), std::ceil(textWidth - 96));
    call("diz_text_field_set_scroll_h", {f, 100000});
    EXPECT_EQ(metric(f, "scroll_h"), metric(f, "max_scroll_h"));
    call("diz_text_field_set_scroll_h", {f, -1});
    EXPECT_EQ(metric(f, "scroll_h"), 0);
    call("diz_text_field_set_word_wrap", {f, true});
    EXPECT_GT(metric(f, "num_lines"), 1);
    // Wrapped text never runs wider than the area, so there is no horizontal scroll.
    EXPECT_EQ(metric(f, "max_scroll_h"), 0);
}

} // namespace
