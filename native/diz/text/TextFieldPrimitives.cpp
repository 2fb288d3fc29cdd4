// The text-field primitives: a text-field node, and its text, formats, behaviour, look, metrics and
// scrolling. Every primitive takes the node's handle first; a handle that names no text field reads
// as null and is not written.
#include "core/Primitives.h"
#include "core/Values.h"
#include "nodes/NodeHandle.h"
#include "text/FormatRecord.h"
#include "text/TextContent.h"

namespace {

using diz::nodes::Node;
using diz::text::AutoSize;
using diz::text::TextContent;

// Turns a handle into the field it names, or null for a handle to no node or to a node of another
// kind.
TextContent* fieldFrom(dz_value handle) {
    return diz::text::textFieldOf(diz::nodes::nodeFrom(handle));
}

dz_value create() {
    // The content needs a reference to its node, so the node is made first and the content is then
    // installed as its body; the returned handle names the node.
    auto* node = new Node(Node::Kind::Text);
    node->setBody(std::make_unique<TextContent>(*node));
    return diz::nodes::makeNodeHandle(node);
}

// Each getter and setter template is instantiated once per member function pointer, so one body
// serves every flag, number and string primitive in the table. A handle that names no text field
// reads as null.
template <auto Get> dz_value getBool(dz_value handle) {
    TextContent* field = fieldFrom(handle);
    return field ? dz_bool((field->*Get)()) : dz_null();
}
template <auto Set> dz_value setBool(dz_value handle, dz_value value) {
    // Setters answer null in every case; for a handle that names no text field the value is not
    // applied.
    if (TextContent* field = fieldFrom(handle)) (field->*Set)(dz_to_bool(value));
    return dz_null();
}
template <auto Get> dz_value getInt(dz_value handle) {
    TextContent* field = fieldFrom(handle);
    return field ? dz_int((field->*Get)()) : dz_null();
}
template <auto Set> dz_value setInt(dz_value handle, dz_value value) {
    // The value passes through the field's own setter, which masks colours to 24 bits and clamps
    // scroll positions; setMaxChars turns a negative count into 0.
    if (TextContent* field = fieldFrom(handle)) (field->*Set)(dz_to_int(value));
    return dz_null();
}
template <auto Get> dz_value getFloat(dz_value handle) {
    // Used for the text width and height, which may build the layout on the way.
    TextContent* field = fieldFrom(handle);
    return field ? dz_float((field->*Get)()) : dz_null();
}
template <auto Get> dz_value getString(dz_value handle) {
    TextContent* field = fieldFrom(handle);
    return field ? diz::native::string((field->*Get)()) : dz_null();
}
template <auto Set> dz_value setString(dz_value handle, dz_value value) {
    // The value is converted to text before the setter decodes it as UTF-8 or reads it as markup.
    if (TextContent* field = fieldFrom(handle)) (field->*Set)(diz::native::text(value));
    return dz_null();
}

dz_value getDefaultFormat(dz_value handle, dz_value record) {
    // Fills a record the caller supplies instead of returning a new value; the answer is null
    // either way.
    if (TextContent* field = fieldFrom(handle)) diz::text::writeFormatRecord(record, field->defaultFormat());
    return dz_null();
}

dz_value setDefaultFormat(dz_value handle, dz_value record) {
    // The record is read as a FormatPatch, applied to the default format only, so existing text
    // keeps its formats.
    if (TextContent* field = fieldFrom(handle)) field->setDefaultFormat(diz::text::readFormatRecord(record));
    return dz_null();
}

// Null and -1 both leave an index unset.
dz_value setTextFormat(dz_value handle, dz_value record, dz_value begin, dz_value end) {
    // A null begin becomes -1 and so selects the whole text; a null end after a begin selects that
    // single character.
    auto index = [](dz_value v) { return dz_is_null(v) ? -1 : dz_to_int(v); };
    if (TextContent* field = fieldFrom(handle))
        field->setFormat(diz::text::readFormatRecord(record), index(begin), index(end));
    return dz_null();
}

dz_value getAutoSize(dz_value handle) {
    TextContent* field = fieldFrom(handle);
    // Answers the enumeration index as declared: Center 0, Left 1, None 2, Right 3.
    return field ? dz_int(static_cast<int32_t>(field->autoSize())) : dz_null();
}

// A null mode is taken as no auto-size; an index outside the enumeration changes nothing.
dz_value setAutoSize(dz_value handle, dz_value mode) {
    TextContent* field = fieldFrom(handle);
    // Null maps to the index of None, which is 2.
    int32_t index = dz_is_null(mode) ? static_cast<int32_t>(AutoSize::None) : dz_to_int(mode);
    // The accepted range 0..3 matches the four enumerators, so any cast that happens is in range.
    if (field && index >= 0 && index <= 3) field->setAutoSize(static_cast<AutoSize>(index));
    return dz_null();
}

} // namespace

using diz::native::prim;

// Registers each primitive under its exported name. The "type" pair reads and writes the input
// flag, so true means an input field.
DIZ_PRIMITIVE_TABLE(
    textField, prim<&create>("diz_text_field_create"),
    prim<&getString<&TextContent::text>>("diz_text_field_get_text"),
    prim<&setString<&TextContent::setText>>("diz_text_field_set_text"),
    prim<&getString<&TextContent::htmlText>>("diz_text_field_get_html_text"),
    prim<&setString<&TextContent::setHtmlText>>("diz_text_field_set_html_text"),
    prim<&getInt<&TextContent::textColor>>("diz_text_field_get_text_color"),
    prim<&setInt<&TextContent::setTextColor>>("diz_text_field_set_text_color"),
    prim<&getBool<&TextContent::selectable>>("diz_text_field_get_selectable"),
    prim<&setBool<&TextContent::setSelectable>>("diz_text_field_set_selectable"),
    prim<&getBool<&TextContent::displayAsPassword>>("diz_text_field_get_display_as_password"),
    prim<&setBool<&TextContent::setDisplayAsPassword>>("diz_text_field_set_display_as_password"),
    prim<&getDefaultFormat>("diz_text_field_get_def_text_format"),
    prim<&setDefaultFormat>("diz_text_field_set_def_text_format"),
    prim<&getAutoSize>("diz_text_field_get_auto_size"), prim<&setAutoSize>("diz_text_field_set_auto_size"),
    prim<&getBool<&TextContent::input>>("diz_text_field_get_type"),
    prim<&setBool<&TextContent::setInput>>("diz_text_field_set_type"),
    prim<&getBool<&TextContent::multiline>>("diz_text_field_get_multiline"),
    prim<&setBool<&TextContent::setMultiline>>("diz_text_field_set_multiline"),
    prim<&getBool<&TextContent::wordWrap>>("diz_text_field_get_word_wrap"),
    prim<&setBool<&TextContent::setWordWrap>>("diz_text_field_set_word_wrap"),
    prim<&getBool<&TextContent::border>>("diz_text_field_get_border"),
    prim<&setBool<&TextContent::setBorder>>("diz_text_field_set_border"),
    prim<&getInt<&TextContent::borderColor>>("diz_text_field_get_border_color"),
    prim<&setInt<&TextContent::setBorderColor>>("diz_text_field_set_border_color"),
    prim<&getBool<&TextContent::background>>("diz_text_field_get_background"),
    prim<&setBool<&TextContent::setBackground>>("diz_text_field_set_background"),
    prim<&getInt<&TextContent::backgroundColor>>("diz_text_field_get_background_color"),
    prim<&setInt<&TextContent::setBackgroundColor>>("diz_text_field_set_background_color"),
    prim<&getFloat<&TextContent::textWidth>>("diz_text_field_get_text_width"),
    prim<&getFloat<&TextContent::textHeight>>("diz_text_field_get_text_height"),
    prim<&getInt<&TextContent::maxScrollV>>("diz_text_field_get_max_scroll_v"),
    prim<&getInt<&TextContent::maxScrollH>>("diz_text_field_get_max_scroll_h"),
    prim<&getInt<&TextContent::bottomScrollV>>("diz_text_field_get_bottom_scroll_v"),
    prim<&getInt<&TextContent::scrollH>>("diz_text_field_get_scroll_h"),
    prim<&setInt<&TextContent::setScrollH>>("diz_text_field_set_scroll_h"),
    prim<&getInt<&TextContent::scrollV>>("diz_text_field_get_scroll_v"),
    prim<&setInt<&TextContent::setScrollV>>("diz_text_field_set_scroll_v"),
    prim<&getInt<&TextContent::numLines>>("diz_text_field_get_num_lines"),
    prim<&getInt<&TextContent::maxChars>>("diz_text_field_get_max_chars"),
    prim<&setInt<&TextContent::setMaxChars>>("diz_text_field_set_max_chars"),
    prim<&setTextFormat>("diz_text_field_set_text_format"))
