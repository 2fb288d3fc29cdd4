/*
 * Declares the text field and the table of primitives it binds. The table expands three times:
 * here into static slot declarations inside the class, and in the implementation into registered
 * static members and into the bindings made in boot. Adding one table entry therefore gives all
 * three. Every property accessor is a virtual dizGet/dizSet pair, while read-only metrics have
 * only a dizGet.
 */
#pragma once
#include "diz/PrimitiveSlots.h"
#include "diz/display/InteractiveObject.h"
#include "dizrt/Enum.h"

namespace diz::text {

// Only pointers to TextFormat appear in this header, so a forward declaration is enough.
class TextFormat;

// The primitives the text field binds, in the order it binds them.
#define DIZ_TEXT_FIELD_PRIMITIVES(X)                                                                         \
    X(diz_text_field_create, 0)                                                                              \
    X(diz_text_field_get_text, 1)                                                                            \
    X(diz_text_field_set_text, 2)                                                                            \
    X(diz_text_field_get_html_text, 1)                                                                       \
    X(diz_text_field_set_html_text, 2)                                                                       \
    X(diz_text_field_get_text_color, 1)                                                                      \
    X(diz_text_field_set_text_color, 2)                                                                      \
    X(diz_text_field_get_selectable, 1)                                                                      \
    X(diz_text_field_set_selectable, 2)                                                                      \
    X(diz_text_field_get_display_as_password, 1)                                                             \
    X(diz_text_field_set_display_as_password, 2)                                                             \
    X(diz_text_field_get_def_text_format, 2)                                                                 \
    X(diz_text_field_set_def_text_format, 2)                                                                 \
    X(diz_text_field_get_auto_size, 1)                                                                       \
    X(diz_text_field_set_auto_size, 2)                                                                       \
    X(diz_text_field_get_type, 1)                                                                            \
    X(diz_text_field_set_type, 2)                                                                            \
    X(diz_text_field_get_multiline, 1)                                                                       \
    X(diz_text_field_set_multiline, 2)                                                                       \
    X(diz_text_field_get_word_wrap, 1)                                                                       \
    X(diz_text_field_set_word_wrap, 2)                                                                       \
    X(diz_text_field_get_border, 1)                                                                          \
    X(diz_text_field_set_border, 2)                                                                          \
    X(diz_text_field_get_border_color, 1)                                                                    \
    X(diz_text_field_set_border_color, 2)                                                                    \
    X(diz_text_field_get_background, 1)                                                                      \
    X(diz_text_field_set_background, 2)                                                                      \
    X(diz_text_field_get_background_color, 1)                                                                \
    X(diz_text_field_set_background_color, 2)                                                                \
    X(diz_text_field_get_text_width, 1)                                                                      \
    X(diz_text_field_get_text_height, 1)                                                                     \
    X(diz_text_field_get_max_scroll_v, 1)                                                                    \
    X(diz_text_field_get_max_scroll_h, 1)                                                                    \
    X(diz_text_field_get_bottom_scroll_v, 1)                                                                 \
    X(diz_text_field_get_scroll_h, 1)                                                                        \
    X(diz_text_field_set_scroll_h, 2)                                                                        \
    X(diz_text_field_get_scroll_v, 1)                                                                        \
    X(diz_text_field_set_scroll_v, 2)                                                                        \
    X(diz_text_field_get_num_lines, 1)                                                                       \
    X(diz_text_field_get_max_chars, 1)                                                                       \
    X(diz_text_field_set_max_chars, 2)                                                                       \
    X(diz_text_field_set_text_format, 4)

// The engine's text display object. Its text, formats, metrics, scrolling and editing state all live
// in its native node: every property read and write is one primitive call, and nothing is kept here.
class TextField : public display::InteractiveObject {
    DZ_CLASS(TextField)
public:
    // Unlike the default constructor, this one never calls the create primitive.
    explicit TextField(dz::EmptyTag e) : InteractiveObject(e) {}
    // Makes a new native node through diz_text_field_create, which boot must already have bound.
    TextField();

    // Reads the whole text and writes it back, so the native side sees a single set.
    virtual void appendText(dz::String text);
    // Omitted bounds reach the native side as -1.
    virtual void setTextFormat(TextFormat* format, dz::Opt<int32_t> beginIndex = {},
                               dz::Opt<int32_t> endIndex = {});
    virtual dz::EnumValue* dizGetAutoSize();
    // The enumeration setters take a plain Value so any object can be written; values that are not
    // members are dropped.
    virtual dz::EnumValue* dizSetAutoSize(dz::Value value);
    virtual bool dizGetBackground();
    // Generated setters return the value that was passed, without reading it back.
    virtual bool dizSetBackground(bool value);
    virtual int32_t dizGetBackgroundColor();
    virtual int32_t dizSetBackgroundColor(int32_t value);
    virtual bool dizGetBorder();
    virtual bool dizSetBorder(bool value);
    virtual int32_t dizGetBorderColor();
    virtual int32_t dizSetBorderColor(int32_t value);
    // Read-only: there is no setter and the property is listed read-only.
    virtual int32_t dizGetBottomScrollV();
    // Returns a new format filled by the native side on every read.
    virtual TextFormat* dizGetDefaultTextFormat();
    virtual TextFormat* dizSetDefaultTextFormat(TextFormat* value);
    virtual bool dizGetDisplayAsPassword();
    virtual bool dizSetDisplayAsPassword(bool value);
    // Both embedFonts accessors always give true.
    virtual bool dizGetEmbedFonts();
    virtual bool dizSetEmbedFonts(bool value);
    virtual dz::String dizGetHTMLText();
    virtual dz::String dizSetHTMLText(dz::String value);
    virtual int32_t dizGetMaxChars();
    virtual int32_t dizSetMaxChars(int32_t value);
    // The scroll limits, line count and text size are read-only native metrics.
    virtual int32_t dizGetMaxScrollH();
    virtual int32_t dizGetMaxScrollV();
    virtual bool dizGetMultiline();
    virtual bool dizSetMultiline(bool value);
    virtual int32_t dizGetNumLines();
    virtual int32_t dizGetScrollH();
    virtual int32_t dizSetScrollH(int32_t value);
    virtual int32_t dizGetScrollV();
    virtual int32_t dizSetScrollV(int32_t value);
    virtual bool dizGetSelectable();
    virtual bool dizSetSelectable(bool value);
    // Gives a null string when the native result is null.
    virtual dz::String dizGetText();
    virtual dz::String dizSetText(dz::String value);
    virtual int32_t dizGetTextColor();
    virtual int32_t dizSetTextColor(int32_t value);
    // Width and height are converted with toFloat and returned as double.
    virtual double dizGetTextWidth();
    virtual double dizGetTextHeight();
    // A read gives only INPUT or DYNAMIC.
    virtual dz::EnumValue* dizGetType();
    virtual dz::EnumValue* dizSetType(dz::Value value);
    virtual bool dizGetWordWrap();
    virtual bool dizSetWordWrap(bool value);

    // Binds every slot in the order of the table.
    static void boot();

    // Declares one static slot for each entry of the table.
    DIZ_TEXT_FIELD_PRIMITIVES(DIZ_DECLARE_PRIMITIVE_SLOT)
};

} // namespace diz::text
