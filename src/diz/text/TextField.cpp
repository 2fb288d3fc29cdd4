/*
 * Implements the text field by forwarding each property read or write to one bound native
 * primitive on the field's handle. Results are converted with textOf, toInt, toBool or toFloat.
 * Most accessors come from three macros at the end; the enumeration, default-format and embedFonts
 * accessors are written out. Enumeration writes go through memberOf, so a value of the wrong class
 * is sent as null for auto-size, or as a non-input flag for type. The constructor calls the create
 * primitive, so boot must have bound the slots before any field is made.
 */
#include "diz/text/TextField.h"
#include "diz/text/TextFieldAutoSize.h"
#include "diz/text/TextFieldType.h"
#include "diz/text/TextFormat.h"
#include "dizrt/Members.h"

namespace diz::text {

namespace {

// A native string result: null stays a null string.
dz::String textOf(const dz::Value& v) {
    // Keeping null apart from text lets appendText tell that there is no current text; any other
    // value is converted to text.
    return v.isNull() ? dz::String() : dz::toText(v);
}

// Written by name, a value of another class arrives as null.
dz::EnumValue* memberOf(const dz::ClassInfo& enumeration, const dz::Value& value) {
    // The instance check runs before the static_cast, so the cast only ever sees an object of the
    // enumeration class.
    return dz::isInstanceOf(value.object(), &enumeration) ? static_cast<dz::EnumValue*>(value.object())
                                                          : nullptr;
}

} // namespace

// Registers each entry of the primitives table as a static member.
#define DIZ_TEXT_FIELD_SLOT_MEMBER(name, argc) DZ_STATIC(TextField, name),
// Lists both the getter and the setter as plain methods, beside the property entry that already
// names them.
#define DIZ_TEXT_FIELD_ACCESSORS(Name) DZ_METHOD(TextField, dizGet##Name), DZ_METHOD(TextField, dizSet##Name)

// Read-only properties are listed with a getter only. The accessors are also listed again as
// methods, and the primitive slots as statics.
DZ_MEMBERS(TextField){
    DZ_ACCESSOR_LISTED(TextField, autoSize, dizGetAutoSize, dizSetAutoSize),
    DZ_ACCESSOR_LISTED(TextField, background, dizGetBackground, dizSetBackground),
    DZ_ACCESSOR_LISTED(TextField, backgroundColor, dizGetBackgroundColor, dizSetBackgroundColor),
    DZ_ACCESSOR_LISTED(TextField, border, dizGetBorder, dizSetBorder),
    DZ_ACCESSOR_LISTED(TextField, borderColor, dizGetBorderColor, dizSetBorderColor),
    DZ_ACCESSOR_RO_LISTED(TextField, bottomScrollV, dizGetBottomScrollV),
    DZ_ACCESSOR_LISTED(TextField, defaultTextFormat, dizGetDefaultTextFormat, dizSetDefaultTextFormat),
    DZ_ACCESSOR_LISTED(TextField, displayAsPassword, dizGetDisplayAsPassword, dizSetDisplayAsPassword),
    DZ_ACCESSOR_LISTED(TextField, embedFonts, dizGetEmbedFonts, dizSetEmbedFonts),
    DZ_ACCESSOR_LISTED(TextField, htmlText, dizGetHTMLText, dizSetHTMLText),
    DZ_ACCESSOR_LISTED(TextField, maxChars, dizGetMaxChars, dizSetMaxChars),
    DZ_ACCESSOR_RO_LISTED(TextField, maxScrollH, dizGetMaxScrollH),
    DZ_ACCESSOR_RO_LISTED(TextField, maxScrollV, dizGetMaxScrollV),
    DZ_ACCESSOR_LISTED(TextField, multiline, dizGetMultiline, dizSetMultiline),
    DZ_ACCESSOR_RO_LISTED(TextField, numLines, dizGetNumLines),
    DZ_ACCESSOR_LISTED(TextField, scrollH, dizGetScrollH, dizSetScrollH),
    DZ_ACCESSOR_LISTED(TextField, scrollV, dizGetScrollV, dizSetScrollV),
    DZ_ACCESSOR_LISTED(TextField, selectable, dizGetSelectable, dizSetSelectable),
    DZ_ACCESSOR_LISTED(TextField, text, dizGetText, dizSetText),
    DZ_ACCESSOR_LISTED(TextField, textColor, dizGetTextColor, dizSetTextColor),
    DZ_ACCESSOR_RO_LISTED(TextField, textHeight, dizGetTextHeight),
    DZ_ACCESSOR_RO_LISTED(TextField, textWidth, dizGetTextWidth),
    DZ_ACCESSOR_LISTED(TextField, type, dizGetType, dizSetType),
    DZ_ACCESSOR_LISTED(TextField, wordWrap, dizGetWordWrap, dizSetWordWrap),
    DZ_METHOD(TextField, appendText),
    DZ_METHOD(TextField, setTextFormat),
    DIZ_TEXT_FIELD_ACCESSORS(AutoSize),
    DIZ_TEXT_FIELD_ACCESSORS(Background),
    DIZ_TEXT_FIELD_ACCESSORS(BackgroundColor),
    DIZ_TEXT_FIELD_ACCESSORS(Border),
    DIZ_TEXT_FIELD_ACCESSORS(BorderColor),
    DZ_METHOD(TextField, dizGetBottomScrollV),
    DIZ_TEXT_FIELD_ACCESSORS(DefaultTextFormat),
    DIZ_TEXT_FIELD_ACCESSORS(DisplayAsPassword),
    DIZ_TEXT_FIELD_ACCESSORS(EmbedFonts),
    DIZ_TEXT_FIELD_ACCESSORS(HTMLText),
    DIZ_TEXT_FIELD_ACCESSORS(MaxChars),
    DZ_METHOD(TextField, dizGetMaxScrollH),
    DZ_METHOD(TextField, dizGetMaxScrollV),
    DIZ_TEXT_FIELD_ACCESSORS(Multiline),
    DZ_METHOD(TextField, dizGetNumLines),
    DIZ_TEXT_FIELD_ACCESSORS(ScrollH),
    DIZ_TEXT_FIELD_ACCESSORS(ScrollV),
    DIZ_TEXT_FIELD_ACCESSORS(Selectable),
    DIZ_TEXT_FIELD_ACCESSORS(Text),
    DIZ_TEXT_FIELD_ACCESSORS(TextColor),
    DZ_METHOD(TextField, dizGetTextWidth),
    DZ_METHOD(TextField, dizGetTextHeight),
    DIZ_TEXT_FIELD_ACCESSORS(Type),
    DIZ_TEXT_FIELD_ACCESSORS(WordWrap),
    DIZ_TEXT_FIELD_PRIMITIVES(DIZ_TEXT_FIELD_SLOT_MEMBER)};
// Registered under InteractiveObject, with boot as its startup hook and a constructor that takes
// no arguments.
DZ_DEFINE_CLASS(TextField, "diz.text.TextField", &display::InteractiveObject::info, &TextField::boot);

// Binds the slots in the order of the primitives table.
void TextField::boot(){DIZ_TEXT_FIELD_PRIMITIVES(DIZ_BIND_PRIMITIVE_SLOT)}

// The native node is created first and handed to the base together with the class name.
TextField::TextField()
    : InteractiveObject(dz::call(diz_text_field_create), dz::String("TextField")) {}

// A missing text on either side counts as empty, so nothing appends the word "null".
void TextField::appendText(dz::String text) {
    dz::String current = textOf(dz::call(diz_text_field_get_text, {dizHandle}));
    // Example: a null current text plus "ab" writes "ab". The read and the write are two separate
    // native calls.
    dz::String whole =
        (current.isNull() ? dz::String("") : current) + (text.isNull() ? dz::String("") : text);
    dz::call(diz_text_field_set_text, {dizHandle, whole});
}

void TextField::setTextFormat(TextFormat* format, dz::Opt<int32_t> beginIndex, dz::Opt<int32_t> endIndex) {
    // An omitted bound reaches the native side as -1.
    dz::call(diz_text_field_set_text_format, {dizHandle, format, beginIndex.or_(-1), endIndex.or_(-1)});
}

// A null mode crosses as null, which the native side takes as NONE.
dz::EnumValue* TextField::dizGetAutoSize() {
    int32_t index = dz::toInt(dz::call(diz_text_field_get_auto_size, {dizHandle}));
    // The native index is turned back into the enumeration member at that index.
    return dz::createEnumIndex(&TextFieldAutoSize::info, index, nullptr);
}

dz::EnumValue* TextField::dizSetAutoSize(dz::Value value) {
    dz::EnumValue* mode = memberOf(TextFieldAutoSize::info, value);
    dz::call(diz_text_field_set_auto_size, {dizHandle, mode ? dz::Value(dz::enumIndex(mode)) : dz::Value()});
    // The accepted member is returned, not the value that was passed, so a rejected value reads
    // back as null.
    return mode;
}

TextFormat* TextField::dizGetDefaultTextFormat() {
    // An empty format is made here and filled by the native side, so each read returns a new
    // object.
    auto* format = new TextFormat(dz::EmptyTag{});
    dz::call(diz_text_field_get_def_text_format, {dizHandle, format});
    return format;
}

TextFormat* TextField::dizSetDefaultTextFormat(TextFormat* value) {
    dz::call(diz_text_field_set_def_text_format, {dizHandle, value});
    // The format is returned as it was given.
    return value;
}

bool TextField::dizGetEmbedFonts() {
    // Always reports true; the setter below ignores its argument and also reports true.
    return true;
}
bool TextField::dizSetEmbedFonts(bool) {
    return true;
}

// Only the shared INPUT value itself makes an input field; a value made by name or index does not.
dz::EnumValue* TextField::dizGetType() {
    return dz::toBool(dz::call(diz_text_field_get_type, {dizHandle})) ? TextFieldType::INPUT
                                                                      : TextFieldType::DYNAMIC;
}

dz::EnumValue* TextField::dizSetType(dz::Value value) {
    dz::EnumValue* type = memberOf(TextFieldType::info, value);
    // The native side receives only a flag, so anything other than INPUT, null included, makes the
    // field dynamic. The return is the accepted member, or null when the value was rejected.
    dz::call(diz_text_field_set_type, {dizHandle, type != nullptr && type == TextFieldType::INPUT});
    return type;
}

// Makes a getter that makes one call on the handle and converts the result.
#define DIZ_TEXT_FIELD_GETTER(Type, Name, primitive, convert)                                                \
    Type TextField::dizGet##Name() {                                                                         \
        return convert(dz::call(primitive, {dizHandle}));                                                    \
    }
// Makes a setter that returns the value as passed, not as the native side stored it.
#define DIZ_TEXT_FIELD_SETTER(Type, Name, primitive)                                                         \
    Type TextField::dizSet##Name(Type value) {                                                               \
        dz::call(primitive, {dizHandle, value});                                                             \
        return value;                                                                                        \
    }
// Pairs a getter and a setter for one property.
#define DIZ_TEXT_FIELD_PROPERTY(Type, Name, get, set, convert)                                               \
    DIZ_TEXT_FIELD_GETTER(Type, Name, get, convert) DIZ_TEXT_FIELD_SETTER(Type, Name, set)

// Text and HTML text use textOf, so a null result stays null. Colors, scroll positions and
// maxChars use toInt, and flags use toBool.
DIZ_TEXT_FIELD_PROPERTY(dz::String, Text, diz_text_field_get_text, diz_text_field_set_text, textOf)
DIZ_TEXT_FIELD_PROPERTY(dz::String, HTMLText, diz_text_field_get_html_text, diz_text_field_set_html_text,
                        textOf)
DIZ_TEXT_FIELD_PROPERTY(int32_t, TextColor, diz_text_field_get_text_color, diz_text_field_set_text_color,
                        dz::toInt)
DIZ_TEXT_FIELD_PROPERTY(bool, Selectable, diz_text_field_get_selectable, diz_text_field_set_selectable,
                        dz::toBool)
DIZ_TEXT_FIELD_PROPERTY(bool, DisplayAsPassword, diz_text_field_get_display_as_password,
                        diz_text_field_set_display_as_password, dz::toBool)
DIZ_TEXT_FIELD_PROPERTY(bool, Multiline, diz_text_field_get_multiline, diz_text_field_set_multiline,
                        dz::toBool)
DIZ_TEXT_FIELD_PROPERTY(bool, WordWrap, diz_text_field_get_word_wrap, diz_text_field_set_word_wrap,
                        dz::toBool)
DIZ_TEXT_FIELD_PROPERTY(bool, Border, diz_text_field_get_border, diz_text_field_set_border, dz::toBool)
DIZ_TEXT_FIELD_PROPERTY(int32_t, BorderColor, diz_text_field_get_border_color,
                        diz_text_field_set_border_color, dz::toInt)
DIZ_TEXT_FIELD_PROPERTY(bool, Background, diz_text_field_get_background, diz_text_field_set_background,
                        dz::toBool)
DIZ_TEXT_FIELD_PROPERTY(int32_t, BackgroundColor, diz_text_field_get_background_color,
                        diz_text_field_set_background_color, dz::toInt)
DIZ_TEXT_FIELD_PROPERTY(int32_t, ScrollH, diz_text_field_get_scroll_h, diz_text_field_set_scroll_h, dz::toInt)
DIZ_TEXT_FIELD_PROPERTY(int32_t, ScrollV, diz_text_field_get_scroll_v, diz_text_field_set_scroll_v, dz::toInt)
DIZ_TEXT_FIELD_PROPERTY(int32_t, MaxChars, diz_text_field_get_max_chars, diz_text_field_set_max_chars,
                        dz::toInt)
DIZ_TEXT_FIELD_GETTER(double, TextWidth, diz_text_field_get_text_width, dz::toFloat)
DIZ_TEXT_FIELD_GETTER(double, TextHeight, diz_text_field_get_text_height, dz::toFloat)
DIZ_TEXT_FIELD_GETTER(int32_t, MaxScrollV, diz_text_field_get_max_scroll_v, dz::toInt)
DIZ_TEXT_FIELD_GETTER(int32_t, MaxScrollH, diz_text_field_get_max_scroll_h, dz::toInt)
DIZ_TEXT_FIELD_GETTER(int32_t, BottomScrollV, diz_text_field_get_bottom_scroll_v, dz::toInt)
DIZ_TEXT_FIELD_GETTER(int32_t, NumLines, diz_text_field_get_num_lines, dz::toInt)

} // namespace diz::text
