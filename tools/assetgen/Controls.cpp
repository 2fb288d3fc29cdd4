/*
 * Draws the control pictures and writes each one as a PNG under assets/images/ui/. Most of them
 * start from `buttonBase`, a lit round disc with a white rim, and then draw a white symbol with
 * Cairo paths. The `stroke` helper sets the colour and width and uses up the current path, so
 * every shape builds its path just before stroking it. The two glyph buttons draw their symbol as
 * outlined text. The tick, loading picture and logo have no disc and are drawn on the canvas as it
 * comes.
 */
#include "Families.h"
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

namespace {

constexpr Colour white = 0xFFFFFFFF;

// A round button filling its picture, lit from above, with a white rim.
void buttonBase(Canvas& c, Colour colour) {
    // The radius is half the smaller side less 1, so the 82 by 80 arrow gets 39 and the
    // anti-aliased edge stays inside the picture.
    double r = std::min(c.width(), c.height()) / 2.0 - 1;
    cairo_t* cr = c.cr();
    cairo_arc(cr, c.width() / 2.0, c.height() / 2.0, r, 0, 2 * M_PI);
    c.fillVertical(0, c.height(), shade(colour, 0.3), shade(colour, -0.2));
    // The rim circle sits 2.5 in and is 4 wide, so it spans from r - 4.5 to r - 0.5 inside the
    // disc.
    cairo_arc(cr, c.width() / 2.0, c.height() / 2.0, r - 2.5, 0, 2 * M_PI);
    c.setColour(white);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void stroke(Canvas& c, double width, Colour colour = white) {
    c.setColour(colour);
    cairo_set_line_width(c.cr(), width);
    cairo_stroke(c.cr());
}

void glyphButton(Output& out, std::string_view name, int size, Colour colour, std::string_view glyph) {
    Canvas c(size, size);
    buttonBase(c, colour);
    // On an 82 button the glyph is set at 49.2 and may fill a box 49.2 square, with a 3-wide
    // outline in the colour shaded halfway to black.
    c.text(glyph, size * 0.6, size / 2.0, size / 2.0, size * 0.6, size * 0.6, white, shade(colour, -0.5), 3);
    out.png(c, "assets/images/ui/" + std::string(name) + ".png");
}

void arrow(Output& out, std::string_view name, bool right) {
    Canvas c(82, 80);
    buttonBase(c, 0xFF3D8BE0);
    cairo_t* cr = c.cr();
    // `dir` mirrors the triangle about x 41. Right gives (27,20), (57,40), (27,60); left gives
    // (55,20), (25,40), (55,60).
    double dir = right ? 1 : -1;
    cairo_move_to(cr, 41 - dir * 14, 20);
    cairo_line_to(cr, 41 + dir * 16, 40);
    cairo_line_to(cr, 41 - dir * 14, 60);
    cairo_close_path(cr);
    c.setColour(white);
    // Keeping the path lets the 6-wide stroke fatten the filled triangle by 3 on every side.
    cairo_fill_preserve(cr);
    stroke(c, 6);
    out.png(c, "assets/images/ui/" + std::string(name) + ".png");
}

void exitButton(Output& out) {
    Canvas c(58, 58);
    buttonBase(c, 0xFFE0533D);
    cairo_t* cr = c.cr();
    // A little house: the way back home.
    cairo_move_to(cr, 14, 29);
    cairo_line_to(cr, 29, 15);
    cairo_line_to(cr, 44, 29);
    stroke(c, 5);
    // The body overlaps the roof stroke, and the door is filled in the disc's own colour so it
    // reads as a gap.
    cairo_rectangle(cr, 19, 28, 20, 15);
    c.setColour(white);
    cairo_fill(cr);
    c.fillRoundedRect(26, 33, 6, 10, 1, 0xFFE0533D);
    out.png(c, "assets/images/ui/ui_exit.png");
}

// A circular arrow: start again.
void resetButton(Output& out) {
    Canvas c(58, 58);
    buttonBase(c, 0xFFF08A24);
    cairo_t* cr = c.cr();
    constexpr double cx = 29, cy = 30, r = 13;
    // The ring runs clockwise from the right round to the top, leaving a gap at the upper right that
    // the head points into.
    constexpr double from = -M_PI * 0.14, to = M_PI * 1.47;
    cairo_arc(cr, cx, cy, r, from, to);
    stroke(c, 5);
    double ex = cx + r * std::cos(to), ey = cy + r * std::sin(to);
    double ax = -std::sin(to), ay = std::cos(to); // the way the ring runs at its end
    double nx = std::cos(to), ny = std::sin(to);  // outwards from the centre
    // The tip lies 9 ahead of the end along the ring. The base lies 2 behind it and reaches 8 to
    // each side across the 5-wide ring.
    cairo_move_to(cr, ex + ax * 9, ey + ay * 9);
    cairo_line_to(cr, ex + nx * 8 - ax * 2, ey + ny * 8 - ay * 2);
    cairo_line_to(cr, ex - nx * 8 - ax * 2, ey - ny * 8 - ay * 2);
    cairo_close_path(cr);
    c.setColour(white);
    cairo_fill_preserve(cr);
    stroke(c, 2);
    out.png(c, "assets/images/ui/ui_reset.png");
}

void shuffleButton(Output& out) {
    Canvas c(58, 58);
    buttonBase(c, 0xFF9B5DE5);
    cairo_t* cr = c.cr();
    // Two crossing paths, each ending in an arrow head.
    cairo_move_to(cr, 14, 20);
    cairo_curve_to(cr, 28, 20, 30, 38, 42, 38);
    cairo_move_to(cr, 14, 38);
    cairo_curve_to(cr, 28, 38, 30, 20, 42, 20);
    stroke(c, 4.5);
    // Each head is a separate open chevron stroked on its own, with its tip at x 44, just past
    // where the curves end at 42.
    for (double y : {20.0, 38.0}) {
        cairo_move_to(cr, 37, y - 6);
        cairo_line_to(cr, 44, y);
        cairo_line_to(cr, 37, y + 6);
        stroke(c, 4.5);
    }
    out.png(c, "assets/images/ui/ui_shuffle.png");
}

void closeButton(Output& out) {
    Canvas c(58, 58);
    buttonBase(c, 0xFF6B7079);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 19, 19);
    cairo_line_to(cr, 39, 39);
    cairo_move_to(cr, 39, 19);
    cairo_line_to(cr, 19, 39);
    stroke(c, 6);
    out.png(c, "assets/images/ui/ui_close.png");
}

void playButton(Output& out) {
    Canvas c(58, 58);
    buttonBase(c, 0xFF3DBE6A);
    cairo_t* cr = c.cr();
    // The triangle's centroid is at x (22 + 42 + 22) / 3, about 28.7, so it sits near the centre
    // of the 58 disc.
    cairo_move_to(cr, 22, 16);
    cairo_line_to(cr, 42, 29);
    cairo_line_to(cr, 22, 42);
    cairo_close_path(cr);
    c.setColour(white);
    cairo_fill_preserve(cr);
    stroke(c, 3);
    out.png(c, "assets/images/ui/ui_play.png");
}

void tick(Output& out) {
    Canvas c(64, 56);
    cairo_t* cr = c.cr();
    // The same path is built twice because each stroke uses it up. The 16-wide white stroke under
    // the 9-wide one leaves a 3.5 white border on each side.
    cairo_move_to(cr, 10, 30);
    cairo_line_to(cr, 25, 45);
    cairo_line_to(cr, 54, 11);
    stroke(c, 16, white);
    cairo_move_to(cr, 10, 30);
    cairo_line_to(cr, 25, 45);
    cairo_line_to(cr, 54, 11);
    stroke(c, 9, 0xFF2EA84F);
    out.png(c, "assets/images/ui/tick.png");
}

void loading(Output& out) {
    Canvas c(300, 80);
    c.text("Loading\u2026", 46, 150, 40, 290, 70, white, 0xFF33404D, 3);
    out.png(c, "assets/images/ui/loading.png");
}

void logo(Output& out) {
    Canvas c(300, 100);
    std::vector<Colour> colours;
    // Hues 0, 51 up to 306 degrees around the wheel, seven colours for the seven letters, each
    // letter taking one.
    for (int i = 0; i < 7; ++i)
        colours.push_back(fromHsv(i * 51.0, 0.7, 0.92));
    // One word, so the letters stand on one baseline.
    c.colourfulText("Zeltrin", 64, 150, 50, 276, 84, colours, 0xFF33404D, 4);
    out.png(c, "assets/images/ui/ui_logo.png");
}

} // namespace

void drawControls(Output& out) {
    glyphButton(out, "ui_info", 82, 0xFF3D8BE0, "i");
    glyphButton(out, "ui_help", 82, 0xFF3DBE6A, "?");
    arrow(out, "ui_left", false);
    arrow(out, "ui_right", true);
    exitButton(out);
    resetButton(out);
    shuffleButton(out);
    closeButton(out);
    playButton(out);
    tick(out);
    loading(out);
    logo(out);
}

} // namespace assetgen
