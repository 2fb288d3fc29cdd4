#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The attributes of text in a field: those of each character and those of its paragraph. A paragraph
// takes its attributes from its first character, or from its line break when it is empty.
namespace diz::text {

// The family every field starts with; it is one of the faces the library installs itself.
inline constexpr std::string_view defaultFontFamily = "DejaVu Sans";

enum class Align { Left, Center, Right, Justify };

std::optional<Align> alignFromName(std::string_view name);
const char* alignName(Align align);

struct Format {
    // Of characters.
    std::string font{defaultFontFamily};
    double size = 12;
    int32_t color = 0; // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool kerning = false;
    double letterSpacing = 0;
    std::string url;
    std::string target;
    // Of paragraphs.
    Align align = Align::Left;
    double blockIndent = 0;
    double indent = 0;
    double leading = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    bool bullet = false;
    std::vector<int32_t> tabStops;
    std::string display = "block";

    bool operator==(const Format&) const = default;
};

// The attributes a format record gives; an absent one leaves the attribute as it is.
struct FormatPatch {
    std::optional<std::string> font, url, target, display;
    std::optional<double> size, letterSpacing;
    std::optional<int32_t> color;
    std::optional<bool> bold, italic, underline, kerning, bullet;
    std::optional<Align> align;
    std::optional<double> blockIndent, indent, leading, leftMargin, rightMargin;
    std::optional<std::vector<int32_t>> tabStops;

    void applyCharactersTo(Format& format) const;
    void applyParagraphTo(Format& format) const;
    void applyTo(Format& format) const {
        applyCharactersTo(format);
        applyParagraphTo(format);
    }
    bool hasParagraphAttributes() const;
};

// Sizes and distances are kept within what can be laid out and drawn, whatever was asked for.
double clampedSize(double size);
double clampedDistance(double distance);

} // namespace diz::text
