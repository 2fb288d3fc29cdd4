/*
 * Strokes the context's current path with the style's paint, cap, join and miter limit. The width
 * is kept in node space for normal scaling and set in target pixels otherwise.
 */
#include "gfx/LineStyle.h"
#include <algorithm>
#include <cmath>

namespace diz::gfx {

void LineStyle::stroke(cairo_t* cr, const nodes::RenderState& state) const {
    if (!paint) {
        // Without a paint, the path is discarded so it cannot carry over into the next drawing.
        cairo_new_path(cr);
        return;
    }
    // The source is set first: its pattern stays in node space when the matrix changes below.
    cairo_set_source(cr, paint.get());
    cairo_set_line_cap(cr, cap);
    cairo_set_line_join(cr, join);
    cairo_set_miter_limit(cr, std::max(1.0, miterLimit));
    if (scale == LineScale::Normal && thickness > 0) {
        cairo_set_line_width(cr, thickness);
        cairo_stroke(cr);
        return;
    }
    const nodes::Affine& m = state.toTarget;
    double factor = scale == LineScale::Vertical     ? std::hypot(m.c, m.d)
                    : scale == LineScale::Horizontal ? std::hypot(m.a, m.b)
                                                     : 1.0;
    double width = thickness > 0 ? thickness * factor : 1.0;
    // The path already holds target coordinates, so the identity matrix makes the width count in
    // target pixels. For example, Vertical scaling with thickness 2, c = 0 and d = 3 gives a width
    // of 6.
    cairo_identity_matrix(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

} // namespace diz::gfx
