#include "Families.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

namespace {

struct Set {
    std::string_view folder;
    int count;
    int iconWidth; // the item width the toolbar strip allows
    double hueOffset;
};
constexpr Set sets[] = {{"lowercase", 26, 55, 0}, {"uppercase", 26, 86, 0}, {"numbers", 21, 112, 20}};

constexpr int iconHeight = 80;
constexpr int pieceSide = 236;
// The piece's body inside its picture; the margin around it stays clear so a touch there passes on.
constexpr double bodyInset = 18, bodyRadius = 44;
// Clear space between a glyph's ink and the inner edge of its tile's border.
constexpr double glyphMargin = 6;

constexpr Colour grey = 0xFFC4C8CC, greyEdge = 0xFF9EA3A8, greyGlyph = 0xFFE4E7EA, white = 0xFFFFFFFF;

std::string nameOf(const Set& set, int index) {
    if (set.folder == "numbers") return std::to_string(index);
    return std::string(1, static_cast<char>((set.folder == "lowercase" ? 'a' : 'A') + index));
}

// Neighbouring names get far-apart hues (the golden angle), so no two look alike.
Colour colourOf(const Set& set, int index) {
    return fromHsv(set.hueOffset + index * 137.508, 0.68, 0.90);
}

// Body, border and glyph; the grey silhouette uses the same geometry, so both halves of a pair register.
// The glyph keeps a clear margin inside the border, also where its box's corners meet the border's
// rounded corners.
void drawTile(Canvas& c, double inset, double radius, double border, const std::string& glyph,
              double glyphSize, Colour body, Colour edge, Colour glyphFill, bool lit) {
    double w = c.width() - 2 * inset, h = c.height() - 2 * inset;
    c.roundedRect(inset, inset, w, h, radius);
    // The light falls on the upper part; the lower part is flat colour, where the mark can hide.
    if (lit)
        c.fillVertical(inset, inset + h * 0.6, shade(body, 0.25), shade(body, -0.08));
    else
        c.fillRoundedRect(inset, inset, w, h, radius, body);
    c.roundedRect(inset + border / 2, inset + border / 2, w - border, h - border, radius - border / 2);
    c.setColour(edge);
    cairo_set_line_width(c.cr(), border);
    cairo_stroke(c.cr());
    double innerRadius = radius - border;
    double margin = std::max(glyphMargin, innerRadius - (innerRadius - glyphMargin) / std::sqrt(2.0));
    double boxW = w - 2 * border - 2 * margin, boxH = h - 2 * border - 2 * margin;
    c.text(glyph, glyphSize, c.width() / 2.0, c.height() / 2.0, boxW, boxH, glyphFill, edge, border * 1.2);
}

void drawPair(Output& out, const std::string& folder, int width, int height, double inset, double radius,
              double border, double glyphSize, const std::string& name, Colour colour) {
    Canvas on(width, height);
    drawTile(on, inset, radius, border, name, glyphSize, colour, shade(colour, -0.45), white, true);
    out.png(on, folder + name + "_on.png");
    Canvas off(width, height);
    drawTile(off, inset, radius, border, name, glyphSize, grey, greyEdge, greyGlyph, false);
    out.png(off, folder + name + "_off.png");
}

} // namespace

void drawPieces(Output& out) {
    for (const Set& set : sets) {
        for (int i = 0; i < set.count; ++i) {
            std::string name = nameOf(set, i);
            Colour colour = colourOf(set, i);
            drawPair(out, "assets/images/icons/" + std::string(set.folder) + "/", set.iconWidth, iconHeight,
                     1, 12, 3, 64, name, colour);
            drawPair(out, "assets/images/objects/" + std::string(set.folder) + "/", pieceSide, pieceSide,
                     bodyInset, bodyRadius, 8, 170, name, colour);
        }
    }
}

} // namespace assetgen
