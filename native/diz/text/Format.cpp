/*
 * Holds the text-format helpers: converting alignment names to and from Align, copying the
 * attributes a patch gives onto a format, and clamping numbers. The patch is applied in two
 * halves, characters and paragraph, so a caller can give character attributes to one range of text
 * and paragraph attributes to the whole paragraphs around it.
 */
#include "text/Format.h"
#include <algorithm>
#include <cctype>
#include <cmath>

namespace diz::text {

namespace {

// Compares byte by byte with ASCII case folding, so "CENTER" matches "center"; strings of
// different lengths never match.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Copies the patch value only when it is present, so an absent optional leaves the format's
// attribute untouched.
template <class T> void take(const std::optional<T>& given, T& attribute) {
    if (given) attribute = *given;
}

} // namespace

// Matches against the same names alignName writes, so any name written can be read back.
std::optional<Align> alignFromName(std::string_view name) {
    for (Align align : {Align::Left, Align::Center, Align::Right, Align::Justify})
        if (equalsIgnoringCase(name, alignName(align))) return align;
    return std::nullopt;
}

const char* alignName(Align align) {
    switch (align) {
    case Align::Center:
        return "center";
    case Align::Right:
        return "right";
    case Align::Justify:
        return "justify";
    case Align::Left:
        break;
    }
    // Left is also the answer for any value outside the four cases.
    return "left";
}

void FormatPatch::applyCharactersTo(Format& format) const {
    take(font, format.font);
    take(size, format.size);
    take(color, format.color);
    take(bold, format.bold);
    take(italic, format.italic);
    take(underline, format.underline);
    take(kerning, format.kerning);
    take(letterSpacing, format.letterSpacing);
    take(url, format.url);
    take(target, format.target);
}

void FormatPatch::applyParagraphTo(Format& format) const {
    take(align, format.align);
    take(blockIndent, format.blockIndent);
    take(indent, format.indent);
    take(leading, format.leading);
    take(leftMargin, format.leftMargin);
    take(rightMargin, format.rightMargin);
    take(bullet, format.bullet);
    take(tabStops, format.tabStops);
    take(display, format.display);
}

// Lets callers skip the paragraph pass entirely when the patch only touches characters.
bool FormatPatch::hasParagraphAttributes() const {
    return align || blockIndent || indent || leading || leftMargin || rightMargin || bullet || tabStops ||
           display;
}

// A face of a thousand pixels is already far larger than any window; beyond that only memory is at stake.
double clampedSize(double size) {
    // Non-finite input falls back to the default size of 12; finite input is clamped, so 0.5
    // becomes 1 and 5000 becomes 1000.
    return std::isfinite(size) ? std::clamp(size, 1.0, 1000.0) : 12.0;
}

// A NaN or infinite distance becomes 0, and finite ones are held to plus or minus 10000.
double clampedDistance(double distance) {
    return std::isfinite(distance) ? std::clamp(distance, -10000.0, 10000.0) : 0.0;
}

} // namespace diz::text
