/*
 * Renders a 200×100 stage through the test harness and inspects pixels read as 0xAARRGGBB. The
 * fixture places one 120×40 field at (10, 10), so its box covers x 10–129 and y 10–49. Helpers
 * count the pixels in a rectangle that pass a test, with "dark" meaning near-black opaque ink and
 * "inked" any pixel with alpha over 0x40. The tests cover background, border and text placement,
 * hit testing over the box, text colour and clipping, vertical scroll, caret and selection
 * drawing, and bold and italic ink.
 */
#include "TextNative.h"

namespace {

using namespace textnative;

// A stage with one text field at (10, 10), drawn through the harness and read back as pixels.
class TextRender : public testing::Test {
protected:
    void SetUp() override {
        stage = call("harness_create_stage", {200, 100});
        field = newField();
        call("diz_display_object_set_x", {field, 10.0});
        call("diz_display_object_set_y", {field, 10.0});
        call("diz_display_object_set_width", {field, 120.0});
        call("diz_display_object_set_height", {field, 40.0});
        call("diz_doc_add_child", {stage, field});
    }

    // The harness returns a signed int, so the cast makes the alpha byte compare as unsigned.
    uint32_t pixel(int x, int y) {
        return static_cast<uint32_t>(dz::toInt(call("harness_frame_pixel", {stage, x, y})));
    }
    void render() { call("harness_render_stage", {stage}); }

    // Pixels of the frame in [x0, x1) by [y0, y1) that pass the test.
    template <class Test> int count(int x0, int y0, int x1, int y1, Test test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += test(pixel(x, y)) ? 1 : 0;
        return n;
    }
    static bool dark(uint32_t p) {
        // Dark means alpha above 0x80 with red, green and blue all below 0x60.
        return (p >> 24) > 0x80 && ((p >> 16) & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
    }
    static bool inked(uint32_t p) { return (p >> 24) > 0x40; }

    dz::Value stage;
    dz::Value field;
};

TEST_F(TextRender, BackgroundBorderAndTextAreWhereTheFieldIs) {
    call("diz_text_field_set_text", {field, "MMMM"});
    call("diz_text_field_set_background", {field, true});
    call("diz_text_field_set_background_color", {field, 0xFF0000});
    call("diz_text_field_set_border", {field, true});
    call("diz_text_field_set_border_color", {field, 0x0000FF});
    render();
    // The border is blue on all four edges of the box: x 10 and 129, y 10 and 49.
    for (auto [x, y] : {std::pair{10, 30}, {129, 30}, {60, 10}, {60, 49}})
        EXPECT_EQ(pixel(x, y), 0xFF0000FFu) << x;
    // Inside the box is the red background; outside it the frame stays fully transparent.
    EXPECT_EQ(pixel(120, 45), 0xFFFF0000u);
    EXPECT_EQ(pixel(150, 60), 0u);
    // "MMMM" is about 41 by 14 pixels from (12, 12): much of it is ink, and nothing is beside it.
    EXPECT_GT(count(12, 12, 54, 26, [](uint32_t p) { return ((p >> 16) & 0xFF) < 0x80; }), 120);
    // To the right of the text, nothing inside the border differs from the red background.
    EXPECT_EQ(count(58, 11, 129, 49, [](uint32_t p) { return p != 0xFFFF0000u; }), 0);
}

TEST_F(TextRender, TheWholeBoxTakesInput) {
    int32_t id = dz::toInt(call("diz_display_object_get_id", {field}));
    // x = 125 is inside the box, whose right edge is 129; x = 131 is outside it.
    EXPECT_EQ(dz::toInt(call("harness_object_under_point", {stage, 125, 45})), id);
    EXPECT_NE(dz::toInt(call("harness_object_under_point", {stage, 131, 45})), id);
}

TEST_F(TextRender, TextTakesItsColourAndStaysInsideTheBox) {
    call("diz_display_object_set_width", {field, 30.0});
    call("diz_text_field_set_text", {field, "MMMMMMMMMMMM\nMMMMMMMMMMMM\nMMMMMMMMMMMM\nMMMMMMMMMMMM"});
    // The field is narrowed to x 10–39, so the long lines of M overflow the box and must be
    // clipped.
    call("diz_text_field_set_text_color", {field, 0x00C000});
    render();
    int green = count(10, 10, 40, 50, [](uint32_t p) {
        return (p >> 24) > 0xC0 && ((p >> 8) & 0xFF) > 0xA0 && ((p >> 16) & 0xFF) < 0x30 && (p & 0xFF) < 0x30;
    });
    EXPECT_GT(green, 60);
    // No ink may reach past x = 40 or below y = 50.
    EXPECT_EQ(count(40, 0, 200, 100, inked), 0);
    EXPECT_EQ(count(0, 50, 200, 100, inked), 0);
}

TEST_F(TextRender, ScrollingShowsTheLineScrolledTo) {
    call("diz_display_object_set_height", {field, 20.0});
    call("diz_text_field_set_text", {field, "\nMMMM"});
    render();
    EXPECT_EQ(count(10, 10, 130, 25, dark), 0);
    call("diz_text_field_set_scroll_v", {field, 2});
    render();
    EXPECT_GT(count(12, 12, 54, 26, dark), 60);
}

TEST_F(TextRender, AFocusedInputFieldShowsItsCaretAndSelection) {
    call("diz_text_field_set_type", {field, true});
    call("diz_text_field_set_background", {field, true});
    diz::text::TextContent& content = contentOf(field);
    content.setFocused(true);
    render();
    // A focused empty input field draws its caret as a dark column at x = 12 at least 12 pixels
    // tall, with no other dark pixels.
    EXPECT_GE(count(12, 12, 13, 26, dark), 12);
    EXPECT_EQ(count(14, 12, 129, 49, dark), 0);

    call("diz_text_field_set_text", {field, "MMMM"});
    content.setSelection(0, 4);
    render();
    // The selection is filled with 0xFFB3D7FF only while the field has focus.
    EXPECT_GT(count(12, 12, 54, 26, [](uint32_t p) { return p == 0xFFB3D7FFu; }), 40);
    content.setFocused(false);
    render();
    EXPECT_EQ(count(12, 12, 54, 26, [](uint32_t p) { return p == 0xFFB3D7FFu; }), 0);
}

TEST_F(TextRender, ItalicAndBoldChangeTheInk) {
    call("diz_text_field_set_text", {field, "MMMM"});
    render();
    int regular = count(10, 10, 130, 50, dark);
    // setHtmlText is called on the content directly rather than through a primitive.
    contentOf(field).setHtmlText("<b>MMMM</b>");
    render();
    EXPECT_GT(count(10, 10, 130, 50, dark), regular + 20);
    contentOf(field).setHtmlText("<i>MMMM</i>");
    render();
    // A slanted M leans right: its top row starts further right than its bottom row.
    auto firstInk = [&](int y) {
        for (int x = 10; x < 130; ++x)
            if (dark(pixel(x, y))) return x;
        return 130;
    };
    // Row 15 is nearer the top than row 22, so the first dark pixel lies further right there.
    EXPECT_GT(firstInk(15), firstInk(22));
}

} // namespace
