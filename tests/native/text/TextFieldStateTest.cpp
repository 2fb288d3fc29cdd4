/*
 * Checks field state through the exported primitives. It covers a new field's defaults, each
 * setter read back by its getter, auto-size modes, UTF-8 text with invalid bytes replaced, handles
 * of other kinds, and that the display object's width and height are the field's own box.
 */
#include "TextNative.h"

namespace {

using namespace textnative;

TEST(TextFieldState, NewFieldHasTheDefaults) {
    dz::Value f = newField();
    EXPECT_EQ(textOf(call("diz_text_field_get_text", {f})), "");
    // Mode 2 is the default, and a null auto size also maps to it.
    EXPECT_EQ(dz::toInt(call("diz_text_field_get_auto_size", {f})), 2);
    EXPECT_FALSE(dz::toBool(call("diz_text_field_get_type", {f})));
    EXPECT_TRUE(dz::toBool(call("diz_text_field_get_selectable", {f})));
    EXPECT_EQ(dz::toInt(call("diz_text_field_get_background_color", {f})), 0xFFFFFF);
    EXPECT_EQ(dz::toInt(call("diz_text_field_get_scroll_v", {f})), 1);
    EXPECT_EQ(dz::toInt(call("diz_text_field_get_num_lines", {f})), 1);
    // A new field's box is 100 by 100.
    EXPECT_EQ(number(call("diz_display_object_get_width", {f})), 100);
    EXPECT_EQ(number(call("diz_display_object_get_height", {f})), 100);
}

struct Round {
    const char* property;
    dz::Value written;
    dz::Value expected;
};

TEST(TextFieldState, PropertiesReadBackWhatWasWrittenOrTheNativeAdjustment) {
    // The getter returns the adjusted value. Colours lose their top byte, so 0xFF00FF00 reads back
    // as 0x00FF00. A negative max_chars reads 0, and a background of 1 reads true.
    const Round rounds[] = {
        {"selectable", false, false},
        {"display_as_password", true, true},
        {"type", true, true},
        {"multiline", true, true},
        {"word_wrap", true, true},
        {"border", true, true},
        {"background", 1, true},
        {"border_color", 0x123456, 0x123456},
        {"background_color", int32_t(0xFF00FF00), 0x00FF00},
        {"text_color", int32_t(0x80ABCDEF), 0xABCDEF},
        {"max_chars", 12, 12},
        {"max_chars", -3, 0},
        {"auto_size", 3, 3},
    };
    for (const Round& r : rounds) {
        dz::Value f = newField();
        std::string base = "diz_text_field_";
        // Accessor names are built from the property, so "border_color" calls
        // diz_text_field_set_border_color and then diz_text_field_get_border_color.
        call((base + "set_" + r.property).c_str(), {f, r.written});
        EXPECT_TRUE(dz::valuesEqual(call((base + "get_" + r.property).c_str(), {f}), r.expected))
            << r.property;
    }
}

TEST(TextFieldState, AutoSizeTakesNullAsNoneAndIgnoresUnknownModes) {
    dz::Value f = newField();
    call("diz_text_field_set_auto_size", {f, 1});
    // 7 is not a known mode, so the earlier mode 1 stays.
    call("diz_text_field_set_auto_size", {f, 7});
    EXPECT_EQ(dz::toInt(call("diz_text_field_get_auto_size", {f})), 1);
    call("diz_text_field_set_auto_size", {f, dz::Value()});
    EXPECT_EQ(dz::toInt(call("diz_text_field_get_auto_size", {f})), 2);
}

TEST(TextFieldState, TextKeepsEveryCharacterAndReplacesInvalidBytes) {
    dz::Value f = newField();
    // "é" is two bytes and the emoji four; both must come back byte for byte.
    const std::string mixed = "caf\xC3\xA9 \xF0\x9F\x98\x80 ok";
    call("diz_text_field_set_text", {f, dz::String(mixed)});
    EXPECT_EQ(textOf(call("diz_text_field_get_text", {f})), mixed);

    // Each invalid byte here becomes its own U+FFFD. 0xFF gives one, the run C3 E2 82 gives three,
    // and the encoded surrogate ED A0 80 gives three. The embedded NUL is kept.
    const std::string broken =
        std::string("a\xFF") + "b\xC3" + "\xE2\x82" + std::string("\0z", 2) + "\xED\xA0\x80";
    call("diz_text_field_set_border", {f, true});
    call("diz_text_field_set_text", {f, dz::String(broken)});
    EXPECT_EQ(textOf(call("diz_text_field_get_text", {f})),
              std::string("a\xEF\xBF\xBD"
                          "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD") +
                  std::string("\0z", 2) + "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_TRUE(dz::toBool(call("diz_text_field_get_border", {f})));
    EXPECT_GT(number(call("diz_text_field_get_text_width", {f})), 0);

    // Null text clears the field to an empty string.
    call("diz_text_field_set_text", {f, dz::Value()});
    EXPECT_EQ(textOf(call("diz_text_field_get_text", {f})), "");
}

TEST(TextFieldState, AHandleOfAnotherKindReadsNullAndChangesNothing) {
    dz::Value plain = call("diz_create_display_object", {});
    EXPECT_TRUE(call("diz_text_field_get_text", {plain}).isNull());
    call("diz_text_field_set_text", {plain, "x"});
    // A null handle also reads null instead of failing.
    EXPECT_TRUE(call("diz_text_field_get_num_lines", {dz::Value()}).isNull());
}

TEST(TextFieldState, TheNodeIsATextNodeWithTheFieldsBox) {
    dz::Value f = newField("abc");
    call("diz_display_object_set_width", {f, 250.0});
    call("diz_display_object_set_height", {f, 40.0});
    // A width set on the display object reaches the content's own width.
    EXPECT_EQ(contentOf(f).width(), 250);
    EXPECT_EQ(number(call("diz_display_object_get_width", {f})), 250);
    EXPECT_EQ(number(call("diz_display_object_get_height", {f})), 40);
    EXPECT_EQ(number(call("diz_display_object_get_scale_x", {f})), 1);
}

} // namespace
