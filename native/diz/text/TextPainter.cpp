/*
 * Paints a text field with cairo: the background, then everything inside a clip to the field's
 * box, then the border outside that clip. paintLines works from the field's TextLayout, starting
 * at the line numbered by scrollV and going down until a line's top passes the field's height.
 * Each line gets its selection rectangles from spans() drawn first, then its Pango line on top. A
 * focused input field with no selection shown gets a one-pixel caret after the lines.
 */
#include "text/TextPainter.h"
#include "text/TextContent.h"
#include <cmath>
#include <pango/pangocairo.h>

namespace diz::text {

namespace {

constexpr int32_t selectionColour = 0xB3D7FF;

// Takes a colour packed as 0xRRGGBB and gives each byte to cairo as a share of 255; for example
// 0x336699 gives red 0x33/255 = 0.2.
void setColour(cairo_t* cr, int32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void paintLines(cairo_t* cr, TextContent& field) {
    const TextLayout& layout = field.layout();
    const auto& lines = layout.lines();
    if (lines.empty()) return;
    // scrollV counts lines from 1, so scrollV 3 starts at lines[2]; originY moves that line's top
    // to the gutter, and the lines above it land at negative y and are skipped.
    size_t first = static_cast<size_t>(field.scrollV() - 1);
    double originX = TextContent::gutter - field.scrollH();
    double originY = TextContent::gutter - lines[first].top;
    double areaWidth = field.areaWidth();
    bool showSelection = field.focused() && field.selectionBegin() < field.selectionEnd();
    for (size_t i = first; i < lines.size() && lines[i].top + originY < field.height(); ++i) {
        const TextLayout::Line& line = lines[i];
        if (showSelection) {
            setColour(cr, selectionColour);
            // All of a line's selected stretches are filled together before its text, so the text
            // stays readable over the selection.
            for (auto [left, right] :
                 layout.spans(line, field.selectionBegin(), field.selectionEnd(), areaWidth))
                cairo_rectangle(cr, originX + left, originY + line.top, right - left, line.height);
            cairo_fill(cr);
        }
        // Pango draws a layout line from its baseline, so the pen is placed one ascent below the
        // line's top; lineLeft adds the paragraph's indent and alignment.
        cairo_move_to(cr, originX + layout.lineLeft(line, areaWidth), originY + line.top + line.ascent);
        pango_cairo_show_layout_line(cr, line.line);
    }
    if (field.input() && field.focused() && !showSelection) {
        int32_t caret = field.caretIndex();
        const TextLayout::Line& line = lines[layout.lineOf(caret)];
        setColour(cr, field.formatAt(caret - 1).color);
        // The x is floored so that the 1-wide rectangle fills exactly one pixel column instead of
        // blending across two.
        cairo_rectangle(cr, std::floor(originX + layout.caretX(caret, areaWidth)), originY + line.top, 1,
                        line.height);
        cairo_fill(cr);
    }
}

} // namespace

void paintTextField(cairo_t* cr, TextContent& field) {
    double w = field.width(), h = field.height();
    // The save/restore pair drops the clip and the source colour before the border is drawn.
    cairo_save(cr);
    if (field.background()) {
        setColour(cr, field.backgroundColor());
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    paintLines(cr, field);
    cairo_restore(cr);
    if (field.border() && w >= 1 && h >= 1) {
        cairo_save(cr);
        setColour(cr, field.borderColor());
        cairo_set_line_width(cr, 1);
        // Inset by half a pixel, the 1-wide stroke covers exactly the outermost row and column of
        // pixels; the w and h checks keep the rectangle from having a negative size.
        cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

} // namespace diz::text
