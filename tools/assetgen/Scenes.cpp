#include "Families.h"
#include <cmath>
#include <string>

namespace assetgen {

namespace {

constexpr int stageW = 1024, stageH = 768;
constexpr int jpegQuality = 88;

void hill(Canvas& c, double cx, double top, double halfWidth, Colour colour) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - halfWidth, stageH);
    cairo_curve_to(cr, cx - halfWidth / 2, top, cx + halfWidth / 2, top, cx + halfWidth, stageH);
    cairo_close_path(cr);
    c.setColour(colour);
    cairo_fill(cr);
}

// The home screen: a sky with a sun and floating letters over green hills. The letters and the sun keep
// clear of the info and help buttons in the top corners and of the set cards below them.
void introBackground(Output& out) {
    Canvas c(stageW, stageH);
    cairo_rectangle(c.cr(), 0, 0, stageW, stageH);
    c.fillVertical(0, stageH, 0xFF7CC6F5, 0xFFE6F6FF);
    cairo_arc(c.cr(), 850, 118, 54, 0, 2 * M_PI);
    c.setColour(0xFFFFD84D);
    cairo_fill(c.cr());
    const char* floating[] = {"a", "B", "3", "k", "7", "Q", "e"};
    for (int i = 0; i < 7; ++i)
        c.text(floating[i], 70, 160 + i * 92, 82 + 40 * (i % 3), 80, 80, 0x66FFFFFF);
    hill(c, 200, 560, 420, 0xFF8BD46E);
    hill(c, 780, 520, 480, 0xFF6CC255);
    hill(c, 480, 640, 520, 0xFF5AAE46);
    out.jpeg(c, "assets/images/backgrounds/introBG.jpg", jpegQuality);
}

// The game screen: a soft play mat with a faint grid of dots.
void gameBackground(Output& out) {
    Canvas c(stageW, stageH);
    cairo_rectangle(c.cr(), 0, 0, stageW, stageH);
    c.fillVertical(0, stageH, 0xFFFFF7E8, 0xFFFBE3C4);
    c.setColour(0xFFF1D3A8);
    for (int y = 24; y < stageH; y += 48)
        for (int x = 24 + (y / 48 % 2) * 24; x < stageW; x += 48) {
            cairo_arc(c.cr(), x, y, 3, 0, 2 * M_PI);
            cairo_fill(c.cr());
        }
    out.jpeg(c, "assets/images/backgrounds/gameBG.jpg", jpegQuality);
}

void appIcon(Output& out, std::string_view id, int size, Colour colour, bool lite) {
    Canvas c(size, size);
    c.roundedRect(0, 0, size, size, size * 0.22);
    // The top stays flat colour, where the mark can hide.
    c.fillVertical(size * 0.15, size, shade(colour, 0.3), shade(colour, -0.2));
    c.text("Aa1", size * 0.45, size / 2.0, size * 0.42, size * 0.8, size * 0.5, 0xFFFFFFFF,
           shade(colour, -0.5), size / 20.0);
    if (lite) {
        // The band paints only over the icon, so it keeps the icon's rounded corners.
        cairo_save(c.cr());
        cairo_set_operator(c.cr(), CAIRO_OPERATOR_ATOP);
        cairo_rectangle(c.cr(), 0, size * 0.7, size, size * 0.22);
        c.setColour(0xFFFFD23F);
        cairo_fill(c.cr());
        cairo_restore(c.cr());
        c.text("LITE", size * 0.2, size / 2.0, size * 0.81, size * 0.6, size * 0.18, 0xFF4B2A80);
    }
    out.png(c, id);
}

} // namespace

void drawScenes(Output& out) {
    introBackground(out);
    gameBackground(out);
    appIcon(out, "assets/images/icons/icon.png", 64, 0xFF3D8BE0, false);
    appIcon(out, "assets/images/icons/iconLite.png", 64, 0xFF3D8BE0, true);
    appIcon(out, "assets/images/icons/iconSmall.png", 32, 0xFF3D8BE0, false);
    appIcon(out, "assets/images/icons/iconSmallLite.png", 32, 0xFF3D8BE0, true);
    appIcon(out, "icon.png", 64, 0xFFF08A24, true);
}

} // namespace assetgen
