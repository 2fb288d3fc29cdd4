#pragma once
#include "gfx/Paint.h"
#include "nodes/NodeContent.h"

namespace diz::gfx {

enum class LineScale { Normal, None, Vertical, Horizontal };

// How lines are stroked. A thickness of 0 is the thinnest line the target can show (one pixel);
// with a scale mode other than normal the thickness is kept in target pixels, scaled only along the
// named direction.
struct LineStyle {
    double thickness = 0;
    Paint paint;
    LineScale scale = LineScale::Normal;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND;
    cairo_line_join_t join = CAIRO_LINE_JOIN_ROUND;
    double miterLimit = 3;

    // Strokes the context's current path, whose matrix maps node space onto the target.
    void stroke(cairo_t* cr, const nodes::RenderState& state) const;
    // The width the line covers in node space, for measuring and hit tests.
    double widthInNodeSpace() const { return thickness > 0 ? thickness : 1; }
};

} // namespace diz::gfx
