#pragma once
// A picture being drawn: a Cairo ARGB surface and its context, with the few shapes and texts that
// every family of pictures uses.
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <functional>
#include <pango/pangocairo.h>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// 0xAARRGGBB, as the program reads pixels.
using Colour = uint32_t;

Colour fromHsv(double hueDegrees, double saturation, double value);
// The colour moved towards black (amount < 0) or white (amount > 0), alpha kept.
Colour shade(Colour colour, double amount);

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    void setColour(Colour colour);
    void roundedRect(double x, double y, double w, double h, double radius);
    void fillRoundedRect(double x, double y, double w, double h, double radius, Colour colour);
    // A vertical gradient from `top` at y0 to `bottom` at y1 over the current path, which it consumes;
    // flat above y0 and below y1.
    void fillVertical(double y0, double y1, Colour top, Colour bottom);

    // Text in the bold face, its ink centred on (cx, cy) and shrunk until it fits maxW by maxH. With
    // an outline width above 0 the text is first stroked with round joins, which rounds the face.
    void text(std::string_view text, double size, double cx, double cy, double maxW, double maxH, Colour fill,
              Colour outline = 0, double outlineWidth = 0);
    // The same, each letter (one byte of the text) filled with its own colour.
    void colourfulText(std::string_view text, double size, double cx, double cy, double maxW, double maxH,
                       const std::vector<Colour>& fills, Colour outline, double outlineWidth);
    enum class Anchor { left, right };
    // Where a line of text's ink begins and ends.
    struct Line {
        double left, right;
    };
    // A line of text in the regular or bold face on the baseline, its ink's left or right edge at x,
    // shrunk until its ink is at most maxW wide.
    Line plainText(std::string_view text, double size, double x, double baseline, Colour colour,
                   bool bold = false, Anchor anchor = Anchor::left, double maxW = HUGE_VAL);

private:
    // Lays out and outlines the text as `text` describes, then leaves its shape as the current path
    // for `fill`, in the text's own coordinates.
    void shapedText(std::string_view text, double size, double cx, double cy, double maxW, double maxH,
                    Colour outline, double outlineWidth, const std::function<void(PangoLayout*)>& fill);

    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace assetgen
