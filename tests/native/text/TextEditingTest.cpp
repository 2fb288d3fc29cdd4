/*
 * Tests editing on TextContent directly. Only fields switched to input type accept typing or
 * erasing. Typing replaces the selection and leaves a collapsed caret after the new text.
 * erase(false) removes backward and erase(true) forward, and each returns false when nothing
 * changes. Selections are clamped to the text. Max chars and single-line mode limit what typing
 * adds. Caret scrolling and point lookup follow the face's metrics.
 */
#include "TextNative.h"

namespace {

using namespace textnative;
using diz::text::TextContent;

// Switching on input type is what lets typeText and erase change the text.
TextContent& inputField(const char* text = "") {
    dz::Value f = newField(text);
    call("diz_text_field_set_type", {f, true});
    return contentOf(f);
}

TEST(TextEditing, OnlyInputFieldsTakeTypedText) {
    dz::Value f = newField("abc");
    TextContent& field = contentOf(f);
    EXPECT_FALSE(field.typeText("x"));
    EXPECT_FALSE(field.erase(false));
    EXPECT_EQ(field.text(), "abc");
}

TEST(TextEditing, TypingReplacesTheSelectionAndMovesTheCaret) {
    TextContent& field = inputField("hello");
    field.setSelection(1, 4);
    EXPECT_TRUE(field.typeText("EY"));
    EXPECT_EQ(field.text(), "hEYo");
    // "ell" (1–4) is replaced by "EY", so the caret sits at 1 + 2 = 3. Erasing backward then
    // forward leaves "hE", and the selection below clamps to 0..2.
    EXPECT_EQ(field.caretIndex(), 3);
    EXPECT_EQ(field.selectionBegin(), field.selectionEnd());
    EXPECT_TRUE(field.erase(false));
    EXPECT_TRUE(field.erase(true));
    EXPECT_EQ(field.text(), "hE");
    EXPECT_FALSE(field.erase(true));
    field.setSelection(-5, 99);
    EXPECT_EQ(field.selectionBegin(), 0);
    EXPECT_EQ(field.selectionEnd(), 2);
}

TEST(TextEditing, TypedTextHonoursMaxCharsMultilineAndTheDefaultFormat) {
    TextContent& field = inputField("ab");
    field.setMaxChars(4);
    field.setSelection(1, 1);
    // With room for two more characters only "1" and "2" go in, and the newline is not kept in a
    // single-line field.
    EXPECT_TRUE(field.typeText("1\n2\xFF"));
    EXPECT_EQ(field.text(), "a12b");
    // The field already holds its maximum of four characters, so typing is refused.
    EXPECT_FALSE(field.typeText("z"));

    TextContent& lines = inputField();
    diz::text::FormatPatch bold;
    bold.bold = true;
    lines.setDefaultFormat(bold);
    lines.setMultiline(true);
    lines.typeText("x\ny");
    EXPECT_EQ(lines.text(), "x\ny");
    // Index 2 is "y". It was typed after the bold default was set, so it is bold.
    EXPECT_TRUE(lines.formatAt(2).bold);
}

TEST(TextEditing, TheCaretStaysInViewAndPointsFindCharacters) {
    TextContent& field = inputField();
    field.setMultiline(true);
    field.setHeight(20);
    field.typeText("a\nb\nc");
    EXPECT_EQ(field.scrollV(), 3);

    TextContent& wide = inputField("MMMM");
    // "M" is 1767 / 2048 of 12 pixels wide, after the 2-pixel gutter.
    double m = 1767 * 12 / 2048.0;
    // With m ≈ 10.35 px, x = 2 + 2m + 1 falls 1 px into the third M, giving index 2. A point 0.3m
    // into the first M gives 0, and a point past all the text gives the end, 4.
    EXPECT_EQ(wide.indexAtPoint(2 + 2 * m + 1, 8), 2);
    EXPECT_EQ(wide.indexAtPoint(2 + 0.3 * m, 8), 0);
    EXPECT_EQ(wide.indexAtPoint(90, 90), 4);
}

} // namespace
