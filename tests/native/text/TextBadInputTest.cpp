/*
 * Checks that hostile input leaves the field intact. A test run with and without word wrap uses
 * very long runs of 'M' broken by spaces. It checks that the text survives whole, that wrapped
 * text stays inside the text area over thousands of lines, that unwrapped text forms a few very
 * wide lines, that scrolling clamps, and that a frame still draws. A second test sends a format
 * record with out-of-range or wrongly typed fields and null formats, then expects the field to
 * keep its text and border and to clamp the size and letter spacing.
 */
#include "TextNative.h"
#include <cmath>

namespace {

using namespace textnative;

struct LongText : testing::TestWithParam<bool> {};

// Lines far wider than the layout engine can measure in one piece, or far more of them than fit, are
// laid out and drawn in full; the text is kept as given.
TEST_P(LongText, IsKeptMeasuredAndDrawn) {
    bool wrap = GetParam();
    // There is a space at 50, 110, 170 and so on, giving words of up to 59 Ms. At about 10.35 px
    // per M, a 96 px line holds 9, so each wrapped word takes about 7 lines. The 500 words of the
    // 30000-character text then give well over 3000 lines.
    std::string text(wrap ? 30000 : 300000, 'M');
    for (size_t i = 50; i < text.size(); i += 60)
        text[i] = ' ';
    dz::Value stage = call("harness_create_stage", {200, 100});
    dz::Value f = newField(text.c_str());
    call("diz_text_field_set_word_wrap", {f, wrap});
    call("diz_text_field_set_background", {f, true});
    call("diz_doc_add_child", {stage, f});

    EXPECT_EQ(textOf(call("diz_text_field_get_text", {f})).size(), text.size());
    double width = number(call("diz_text_field_get_text_width", {f}));
    int32_t lines = dz::toInt(call("diz_text_field_get_num_lines", {f}));
    if (wrap) {
        // 96 is the default 100-pixel width less a 2-pixel gutter on each side.
        EXPECT_LE(width, 96);
        EXPECT_GT(lines, 3000);
    } else {
        EXPECT_GT(width, 100000);
        EXPECT_LT(lines, 100);
    }
    EXPECT_TRUE(std::isfinite(number(call("diz_text_field_get_text_height", {f}))));
    // 1 << 30 is far past any line, so both scroll setters must clamp. The vertical one must land
    // on max_scroll_v.
    call("diz_text_field_set_scroll_v", {f, 1 << 30});
    call("diz_text_field_set_scroll_h", {f, 1 << 30});
    EXPECT_EQ(dz::toInt(call("diz_text_field_get_scroll_v", {f})),
              dz::toInt(call("diz_text_field_get_max_scroll_v", {f})));
    call("harness_render_stage", {stage});
    // Pixel (1, 1) lies inside the field's background, which is drawn as opaque white from the
    // default colour 0xFFFFFF.
    EXPECT_EQ(dz::toInt(call("harness_frame_pixel", {stage, 1, 1})), int32_t(0xFFFFFFFF));
}

INSTANTIATE_TEST_SUITE_P(UnwrappedAndWrapped, LongText, testing::Bool());

TEST(TextBadInput, NothingThatArrivesThroughTheFormatBreaksTheField) {
    dz::Value f = newField("abc");
    call("diz_text_field_set_border", {f, true});
    // A plain Record rather than a TextFormat, so its fields are found by name and carry whatever
    // types were given.
    auto* odd = new dz::Record();
    odd->setFieldByName("size", -5);
    odd->setFieldByName("font", "");
    odd->setFieldByName("letterSpacing", 1e300);
    odd->setFieldByName("tabStops", "not an array");
    odd->setFieldByName("indent", -1e9);
    call("diz_text_field_set_text_format", {f, odd, dz::Value(), dz::Value()});
    // A null format over a range and a null default format must both be ignored.
    call("diz_text_field_set_text_format", {f, dz::Value(), 0, 3});
    call("diz_text_field_set_def_text_format", {f, dz::Value()});
    EXPECT_EQ(textOf(call("diz_text_field_get_text", {f})), "abc");
    EXPECT_TRUE(dz::toBool(call("diz_text_field_get_border", {f})));
    EXPECT_TRUE(std::isfinite(number(call("diz_text_field_get_text_width", {f}))));
    // The size of -5 is clamped up to 1 and the letter spacing of 1e300 down to 10000.
    EXPECT_EQ(contentOf(f).formatAt(0).size, 1);
    EXPECT_EQ(contentOf(f).formatAt(0).letterSpacing, 10000);
}

} // namespace
