/*
 * Registers TextFormat with the runtime. Its nineteen fields are listed by name, so the native
 * side can read and write each one. Its constructor takes thirteen of those fields, in the order
 * the argument-type list gives.
 */
#include "diz/text/TextFormat.h"

namespace diz::text {

// Every declared field appears here, in alphabetical order rather than in constructor order.
DZ_MEMBERS(TextFormat){
    DZ_FIELD(TextFormat, align),         DZ_FIELD(TextFormat, blockIndent), DZ_FIELD(TextFormat, bold),
    DZ_FIELD(TextFormat, bullet),        DZ_FIELD(TextFormat, color),       DZ_FIELD(TextFormat, display),
    DZ_FIELD(TextFormat, font),          DZ_FIELD(TextFormat, indent),      DZ_FIELD(TextFormat, italic),
    DZ_FIELD(TextFormat, kerning),       DZ_FIELD(TextFormat, leading),     DZ_FIELD(TextFormat, leftMargin),
    DZ_FIELD(TextFormat, letterSpacing), DZ_FIELD(TextFormat, rightMargin), DZ_FIELD(TextFormat, size),
    DZ_FIELD(TextFormat, tabStops),      DZ_FIELD(TextFormat, target),      DZ_FIELD(TextFormat, underline),
    DZ_FIELD(TextFormat, url),
};
// The argument types after the two nulls match the constructor's thirteen parameters one for one:
// font as String, five Values, then url, target and align as String, then four Values.
DZ_DEFINE_CLASS(TextFormat, "diz.text.TextFormat", nullptr, nullptr, dz::String, dz::Value, dz::Value,
                dz::Value, dz::Value, dz::Value, dz::String, dz::String, dz::String, dz::Value, dz::Value,
                dz::Value, dz::Value);

// blockIndent, bullet, display, kerning and letterSpacing are not parameters, so they stay
// default-constructed. tabStops is set to nullptr explicitly because a raw pointer member left out
// of this list would be indeterminate.
TextFormat::TextFormat(dz::String font, dz::Value size, dz::Value color, dz::Value bold, dz::Value italic,
                       dz::Value underline, dz::String url, dz::String target, dz::String align,
                       dz::Value leftMargin, dz::Value rightMargin, dz::Value indent, dz::Value leading)
    : align(align), bold(bold), color(color), font(font), indent(indent), italic(italic), leading(leading),
      leftMargin(leftMargin), rightMargin(rightMargin), size(size), tabStops(nullptr), target(target),
      underline(underline), url(url) {}

} // namespace diz::text
