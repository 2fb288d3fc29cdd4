#pragma once
// A picture being drawn: a Cairo ARGB surface and its context, with the few shapes and texts that
// every family of pictures uses.
#include <cairo.h>
#include <cstdint>
#include <string>
#include <string_view>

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
    // A vertical gradient from `top` to `bottom` over the current path, which it consumes.
    void fillVertical(double y0, double y1, Colour top, Colour bottom);

    // Text in the bold face, its ink centred on (cx, cy) and shrunk until it fits maxW by maxH. With
    // an outline width above 0 the text is first stroked with round joins, which rounds the face.
    void text(std::string_view text, double size, double cx, double cy, double maxW, double maxH, Colour fill,
              Colour outline = 0, double outlineWidth = 0);
    // Text in the regular face, its logical box's left edge at x and vertical middle at cy.
    void plainText(std::string_view text, double size, double x, double cy, Colour colour, bool bold = false);

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace assetgen
