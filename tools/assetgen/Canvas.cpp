/*
 * Wraps a cairo image surface and its context for drawing generated assets, with colour helpers
 * over 0xAARRGGBB values. Canvas owns both cairo objects for its whole lifetime. Drawing methods
 * build a path, set a source and fill it. shapedText centres a Pango layout's ink box on a point
 * and shrinks it to fit, strokes an optional outline, then hands the path to a fill callback,
 * which text and colourfulText supply. plainText draws unoutlined text on a baseline instead.
 */
#include "Canvas.h"
#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr const char* boldFace = "DejaVu Sans Bold";
constexpr const char* regularFace = "DejaVu Sans";

// Takes one byte as a fraction from 0 to 1: shift 24 is alpha, 16 red, 8 green and 0 blue. For
// example, 0xFF336699 at shift 16 gives 0x33 / 255 = 0.2.
double channel(Colour c, int shift) {
    return ((c >> shift) & 0xFF) / 255.0;
}

void addStop(cairo_pattern_t* pattern, double at, Colour c) {
    cairo_pattern_add_color_stop_rgba(pattern, at, channel(c, 16), channel(c, 8), channel(c, 0),
                                      channel(c, 24));
}

// The font description is freed once it is set on the layout. The caller owns the returned layout
// and must unref it. size is absolute and is scaled to Pango units.
PangoLayout* layoutFor(cairo_t* cr, std::string_view text, double size, const char* face) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(face);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

} // namespace

// The chroma c = v * s. The sector h = hue / 60 picks which channels take c and which take x, and
// v - c is added to every channel. For example, hue 120, s 1, v 1 gives h = 2, so g = 1, r = b =
// 0, which is 0xFF00FF00.
Colour fromHsv(double hue, double s, double v) {
    double c = v * s;
    double h = std::fmod(hue, 360.0) / 60.0;
    double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    auto byte = [&](double value) { return static_cast<Colour>(std::lround((value + v - c) * 255)); };
    return 0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

Colour shade(Colour colour, double amount) {
    Colour result = colour & 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        double value = channel(colour, shift);
        value = amount < 0 ? value * (1 + amount) : value + (1 - value) * amount;
        result |= static_cast<Colour>(std::lround(std::clamp(value, 0.0, 1.0) * 255)) << shift;
    }
    return result;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
    // Round joins and caps then apply to every stroke drawn on this canvas.
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::setColour(Colour c) {
    cairo_set_source_rgba(cr_, channel(c, 16), channel(c, 8), channel(c, 0), channel(c, 24));
}

void Canvas::roundedRect(double x, double y, double w, double h, double r) {
    // The radius is capped at half the width and half the height so the corner arcs never overlap:
    // w 40, h 20, r 15 gives r 10.
    r = std::min({r, w / 2, h / 2});
    // A new sub-path stops the first arc from being joined by a line to an earlier current point.
    // The corners then run clockwise from the top right.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::fillRoundedRect(double x, double y, double w, double h, double radius, Colour colour) {
    roundedRect(x, y, w, h, radius);
    setColour(colour);
    cairo_fill(cr_);
}

void Canvas::fillVertical(double y0, double y1, Colour top, Colour bottom) {
    // The gradient runs vertically from y0 to y1 and fills whatever path is already built. The
    // pattern is destroyed once the fill has used it.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(gradient, 0, top);
    addStop(gradient, 1, bottom);
    cairo_set_source(cr_, gradient);
    cairo_fill(cr_);
    cairo_pattern_destroy(gradient);
}

void Canvas::text(std::string_view text, double size, double cx, double cy, double maxW, double maxH,
                  Colour fill, Colour outline, double outlineWidth) {
    shapedText(text, size, cx, cy, maxW, maxH, outline, outlineWidth, [&](PangoLayout*) {
        setColour(fill);
        cairo_fill(cr_);
    });
}

void Canvas::colourfulText(std::string_view text, double size, double cx, double cy, double maxW, double maxH,
                           const std::vector<Colour>& fills, Colour outline, double outlineWidth) {
    shapedText(text, size, cx, cy, maxW, maxH, outline, outlineWidth, [&](PangoLayout* layout) {
        // Each letter's own column of the word's shape takes that letter's colour.
        cairo_path_t* shape = cairo_copy_path(cr_);
        // The shape was copied once because clip and fill each consume the current path. For each
        // letter, a clip box spans that letter's x range and runs from -size to 2·size, and the
        // whole word is refilled inside it. Letters beyond the end of fills get no fill.
        for (size_t i = 0; i < text.size() && i < fills.size(); ++i) {
            PangoRectangle letter;
            pango_layout_index_to_pos(layout, static_cast<int>(i), &letter);
            cairo_save(cr_);
            cairo_new_path(cr_);
            cairo_rectangle(cr_, double(letter.x) / PANGO_SCALE, -size, double(letter.width) / PANGO_SCALE,
                            3 * size);
            cairo_clip(cr_);
            cairo_append_path(cr_, shape);
            setColour(fills[i]);
            cairo_fill(cr_);
            cairo_restore(cr_);
        }
        cairo_path_destroy(shape);
        // The path is not part of cairo's saved state, so it is cleared here to leave nothing
        // behind for later drawing.
        cairo_new_path(cr_);
    });
}

void Canvas::shapedText(std::string_view text, double size, double cx, double cy, double maxW, double maxH,
                        Colour outline, double outlineWidth, const std::function<void(PangoLayout*)>& fill) {
    PangoLayout* layout = layoutFor(cr_, text, size, boldFace);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    // The outline keeps its width whatever the scale, so only the letters shrink to make room for it.
    double inkW = double(ink.width) / PANGO_SCALE, inkH = double(ink.height) / PANGO_SCALE;
    // The scale is never above 1. Each side's room, less the outline width, is divided by the ink
    // size, with the ink size floored at 1 so it is never zero. For example, ink 200 wide with
    // maxW 110 and outline 4 gives (110 - 4) / 200 = 0.53.
    double scale = std::min(
        {1.0, (maxW - outlineWidth) / std::max(inkW, 1.0), (maxH - outlineWidth) / std::max(inkH, 1.0)});
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, scale, scale);
    // After the origin moves to (cx, cy) and the scale is applied, this shift puts the centre of
    // the ink box on the origin.
    cairo_translate(cr_, -(ink.x + ink.width / 2.0) / PANGO_SCALE, -(ink.y + ink.height / 2.0) / PANGO_SCALE);
    pango_cairo_layout_path(cr_, layout);
    if (outlineWidth > 0) {
        setColour(outline);
        // Dividing by scale keeps the stroke outlineWidth pixels wide on the surface.
        cairo_set_line_width(cr_, outlineWidth / scale);
        // The outline is stroked first with the path preserved, so the fill callback reuses the
        // path and covers the stroke's inner half.
        cairo_stroke_preserve(cr_);
    }
    fill(layout);
    cairo_restore(cr_);
    g_object_unref(layout);
}

Canvas::Line Canvas::plainText(std::string_view text, double size, double x, double baseline, Colour colour,
                               bool bold, Anchor anchor, double maxW) {
    PangoLayout* layout = layoutFor(cr_, text, size, bold ? boldFace : regularFace);
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    double inkW = double(ink.width) / PANGO_SCALE;
    // Only width limits plainText, and there is no outline to leave room for.
    double scale = std::min(1.0, maxW / std::max(inkW, 1.0));
    // For any anchor other than left, x is the right edge of the scaled ink.
    double left = anchor == Anchor::left ? x : x - inkW * scale;
    cairo_save(cr_);
    cairo_translate(cr_, left, baseline);
    cairo_scale(cr_, scale, scale);
    // Places the ink's left edge at left and the layout's baseline on baseline.
    cairo_move_to(cr_, -double(ink.x) / PANGO_SCALE,
                  -double(pango_layout_get_baseline(layout)) / PANGO_SCALE);
    setColour(colour);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
    g_object_unref(layout);
    // The left and right x of the ink as drawn, after scaling.
    return {left, left + inkW * scale};
}

} // namespace assetgen
