/*
 * Draws the two toolbar backgrounds and seven score bars, for zero to six filled slots, and writes
 * each one as a PNG. Every bar shares one size and a vertical gradient base. The score bars add
 * six circled stars and a count label.
 */
#include "Families.h"
#include <cmath>
#include <string>

namespace assetgen {

namespace {

constexpr int barW = 1024, barH = 110;
// The score slots sit between the exit button (ends at x 69) and the reset button (starts at x 842).
constexpr double firstSlot = 220, slotPitch = 84, slotY = 55, slotRadius = 30;

void barBase(Canvas& c, Colour top, Colour bottom) {
    cairo_rectangle(c.cr(), 0, 0, barW, barH);
    c.fillVertical(0, barH, top, bottom);
}

void star(Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between the outer radius r and the inner radius 0.45r, starting
        // straight up and stepping 36 degrees, to trace a five-pointed star.
        double angle = -M_PI / 2 + i * M_PI / 5;
        double radius = i % 2 ? r * 0.45 : r;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

void score(Output& out, int filled) {
    Canvas c(barW, barH);
    barBase(c, 0xFFFFF3D6, 0xFFF4D9A0);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 6; ++i) {
        // Slot i is centred at 220 + 84i, so the six centres are 220, 304, 388, 472, 556 and 640.
        double cx = firstSlot + i * slotPitch;
        cairo_arc(cr, cx, slotY, slotRadius, 0, 2 * M_PI);
        c.setColour(i < filled ? 0xFFFFF8E1 : 0xFFE8D2A6);
        cairo_fill(cr);
        star(c, cx, slotY + 1, slotRadius - 5);
        c.setColour(i < filled ? 0xFFFFC21A : 0xFFD6BE8E);
        // fill_preserve keeps the star path so the stroke below outlines the same shape.
        cairo_fill_preserve(cr);
        c.setColour(i < filled ? 0xFFCC7A00 : 0xFFC2A878);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    c.text(std::to_string(filled) + " / 6", 40, 745, slotY, 110, 50, filled == 6 ? 0xFF2EA84F : 0xFF8A6A2E,
           0xFFFFFFFF, 4);
    out.png(c, "assets/images/ui/score_" + std::to_string(filled) + "_6.png");
}

} // namespace

void drawBars(Output& out) {
    Canvas top(barW, barH);
    barBase(top, 0xFFD9EEFF, 0xFF9CCDF2);
    // A 4-pixel band along the top bar's lower edge.
    cairo_rectangle(top.cr(), 0, barH - 4, barW, 4);
    top.setColour(0xFF6FA9D6);
    cairo_fill(top.cr());
    out.png(top, "assets/images/ui/ui_topToolbarBG.png");
    Canvas bottom(barW, barH);
    barBase(bottom, 0xFFFFF3D6, 0xFFF4D9A0);
    out.png(bottom, "assets/images/ui/ui_bottomToolbarBG.png");
    for (int n = 0; n <= 6; ++n)
        score(out, n);
}

} // namespace assetgen
