/*
 * Draws the card pictures, each on its own canvas and written as a PNG under assets/images/cards/:
 * one set card per `setCards` entry, two promotion banners, the info and help cards, and two clear
 * fillers. A set card is a gradient body in shades of its colour with a white inset rim, an
 * outlined title and range, and a padlock when it is locked. The info and help cards share
 * `blankCard` and then lay out lines of plain text. Each info line pairs lead words that end just
 * before a fixed link area with link words fitted inside that area and underlined.
 */
#include "Families.h"
#include <cmath>
#include <string>

namespace assetgen {

namespace {

// Every set card is this size, and its text boxes take margins off the width, so the title may be
// at most 254 - 40 = 214 wide.
constexpr int cardW = 254, cardH = 320;
constexpr Colour white = 0xFFFFFFFF, ink = 0xFF33404D, linkBlue = 0xFF1F6FD1;

// `name` becomes the file name, `title` and `range` are the two texts, `colour` is the base of
// every shade on the card, and `locked` moves the texts and adds the padlock.
struct SetCard {
    std::string_view name;
    std::string_view title;
    std::string_view range;
    Colour colour;
    bool locked;
};
constexpr SetCard setCards[] = {
    {"lowercase_lite", "abc", "a \u2013 l", 0xFF3D8BE0, false},
    {"lowercase", "abc", "a \u2013 z", 0xFF3D8BE0, false},
    {"uppercase_lite", "ABC", "A \u2013 L", 0xFFF08A24, false},
    {"uppercase", "ABC", "A \u2013 Z", 0xFFF08A24, false},
    {"uppercase_locked", "ABC", "A \u2013 Z", 0xFFB9A58F, true},
    {"numbers_lite", "123", "1 \u2013 8", 0xFF3DBE6A, false},
    {"numbers", "123", "0 \u2013 20", 0xFF3DBE6A, false},
    {"numbers_lite2", "123", "1 \u2013 8", 0xFF2BB3A6, false},
};

// The shackle is the half circle from angle pi to 2 pi, which in Cairo's downward y runs over the
// top, so it is stroked before the body is filled over its feet; new_path stops the arc from
// joining any path left over.
void padlock(Canvas& c, double cx, double cy) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 18, 20, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 9);
    c.setColour(0xFF5A5F66);
    cairo_stroke(cr);
    c.fillRoundedRect(cx - 32, cy - 20, 64, 50, 8, 0xFF6B7079);
    c.fillRoundedRect(cx - 5, cy - 4, 10, 20, 5, 0xFFE8E8E8);
}

void drawSetCard(Output& out, const SetCard& card) {
    Canvas c(cardW, cardH);
    c.roundedRect(0, 0, cardW, cardH, 26);
    // The fill uses up the rounded path: the top is shaded 30% towards white and the bottom 15%
    // towards black.
    c.fillVertical(0, cardH, shade(card.colour, 0.3), shade(card.colour, -0.15));
    // Inset by 4 with a smaller radius, the 6-wide rim covers 1 to 7 pixels in from the edge, so
    // it stays inside the body.
    c.roundedRect(4, 4, cardW - 8, cardH - 8, 23);
    c.setColour(white);
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
    // A locked card makes room for its padlock between the title and the range.
    double titleY = card.locked ? 88 : 120, titleH = card.locked ? 90 : 120;
    // Locked: title at y 88 in a box 90 high, padlock body from 162 to 212, range at 262.
    // Unlocked: title at 120 in a box 120 high, range at 232.
    c.text(card.title, 110, cardW / 2.0, titleY, cardW - 40, titleH, white, shade(card.colour, -0.5), 10);
    if (card.locked) padlock(c, cardW / 2.0, 182);
    c.text(card.range, 44, cardW / 2.0, card.locked ? 262 : 232, cardW - 60, 50, white,
           shade(card.colour, -0.5), 6);
    out.png(c, "assets/images/cards/" + std::string(card.name) + ".png");
}

void drawPromo(Output& out, std::string_view name, std::string_view headline, std::string_view button) {
    Canvas c(600, 160);
    c.roundedRect(0, 0, 600, 160, 24);
    c.fillVertical(0, 160, 0xFF9B5DE5, 0xFF6A3FB0);
    c.text(headline, 34, 300, 52, 560, 48, white, 0xFF4B2A80, 5);
    // The radius is half the 50 height, so the ends are half circles; the centre, 190 + 110 = 300
    // and 92 + 25 = 117, is where the button text is placed.
    c.fillRoundedRect(190, 92, 220, 50, 25, 0xFFFFD23F);
    c.text(button, 26, 300, 117, 200, 34, 0xFF4B2A80);
    out.png(c, "assets/images/cards/" + std::string(name) + ".png");
}

// A white card with a coloured title band, for the info and help cards.
void blankCard(Canvas& c, std::string_view title, Colour band) {
    c.fillRoundedRect(0, 0, c.width(), c.height(), 28, 0xFFF7F4EC);
    // The band is rounded on all four corners, then the rectangle from 56 to 84 squares off its
    // lower corners. The rim is stroked last so it covers the band's edge.
    c.roundedRect(0, 0, c.width(), 84, 28);
    c.setColour(band);
    cairo_fill(c.cr());
    cairo_rectangle(c.cr(), 0, 56, c.width(), 28);
    cairo_fill(c.cr());
    c.text(title, 40, c.width() / 2.0, 44, c.width() - 60, 50, white, shade(band, -0.45), 5);
    c.roundedRect(3, 3, c.width() - 6, c.height() - 6, 26);
    c.setColour(shade(band, -0.2));
    cairo_set_line_width(c.cr(), 6);
    cairo_stroke(c.cr());
}

// Where the program lays an invisible link area over the info card, in the card's pixels.
struct LinkArea {
    double x, y, w, h;
};

// One line of the info card: the lead words end just before the link area, and the link's words fill the
// area, underlined from their first letter to their last.
void linkLine(Canvas& c, std::string_view lead, std::string_view words, const LinkArea& area) {
    constexpr double leadGap = 6, padding = 2;
    // For the area at y 116 the baseline is 132. The link words start 2 in and shrink to the
    // area's width less 4.
    double baseline = area.y + 16;
    Canvas::Line link = c.plainText(words, 16, area.x + padding, baseline, linkBlue, false,
                                    Canvas::Anchor::left, area.w - 2 * padding);
    // The underline runs along the link words' ink and not across the whole area, 2 below the
    // baseline and 1.5 thick.
    cairo_rectangle(c.cr(), link.left, baseline + 2, link.right - link.left, 1.5);
    c.setColour(linkBlue);
    cairo_fill(c.cr());
    // The lead words are not shrunk; they end 6 before the area whatever their length, at 107 for
    // an area at 113.
    c.plainText(lead, 17, area.x - leadGap, baseline, ink, false, Canvas::Anchor::right);
}

void drawInfo(Output& out) {
    Canvas c(600, 420);
    blankCard(c, "About this game", 0xFF3D8BE0);
    // These areas are in card pixels, so moving a line here means also moving the area the program
    // lays over it.
    linkLine(c, "Visit us:", "www.qarlogames.net", {113, 116, 180, 22});
    linkLine(c, "Mail us:", "hello@qarlogames.net", {113, 142, 180, 22});
    c.plainText("Thank you to our friends:", 18, 40, 206, ink, true);
    linkLine(c, "Pictures by", "iconhaus-verlinde.com", {143, 224, 188, 22});
    linkLine(c, "Our reward chime is by", "Lindqvist", {245, 250, 77, 22});
    c.plainText("Made with care for little learners.", 18, 40, 330, ink);
    c.plainText("Touch the card to close it.", 16, 40, 386, 0xFF7A8590);
    out.png(c, "assets/images/cards/info.png");
}

void drawHelp(Output& out) {
    Canvas c(600, 420);
    blankCard(c, "How to play", 0xFF3DBE6A);
    // Each step's number, and its words on one line or two.
    const char* steps[][2] = {{"1.", "Choose letters or numbers."},
                              {"2.", "Drag a piece from the top bar"},
                              {"", "onto the outline that matches it."},
                              {"3.", "Fill all six outlines to win!"},
                              {"", "Shuffle for a new board."}};
    // Five rows 44 apart, on baselines 134, 178, 222, 266 and 310. An empty number marks a second
    // line of the step above.
    for (int i = 0; i < 5; ++i) {
        c.plainText(steps[i][0], 22, 40, 134 + i * 44, ink);
        c.plainText(steps[i][1], 22, 76, 134 + i * 44, ink);
    }
    c.plainText("Touch the card to close it.", 16, 40, 386, 0xFF7A8590);
    out.png(c, "assets/images/cards/help.png");
}

} // namespace

void drawCards(Output& out) {
    for (const SetCard& card : setCards)
        drawSetCard(out, card);
    drawPromo(out, "crossPromo_lite", "Get every letter and number!", "Full edition");
    drawPromo(out, "crossPromo", "More games to play and learn!", "Take a look");
    drawInfo(out);
    drawHelp(out);
    // The link areas stretch these over the info card: wholly clear, yet with a size to stretch.
    for (std::string_view filler : {"trans", "trans2"}) {
        // Nothing is drawn, so the 16 by 16 picture is written wholly clear.
        Canvas clear(16, 16);
        out.png(clear, "assets/images/cards/" + std::string(filler) + ".png");
    }
}

} // namespace assetgen
