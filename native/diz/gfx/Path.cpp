/*
 * Rebuilds a recorded outline in a Cairo context, one segment at a time, in the order the segments
 * were recorded.
 */
#include "gfx/Path.h"

namespace diz::gfx {

void Path::replay(cairo_t* cr) const {
    for (const Segment& s : segments_) {
        const nodes::Point* p = s.points;
        switch (s.op) {
        case Op::Move:
            cairo_move_to(cr, p[0].x, p[0].y);
            break;
        case Op::Line:
            cairo_line_to(cr, p[0].x, p[0].y);
            break;
        case Op::Curve:
            // A curve segment stores two control points and then its end point. Move and line
            // segments use only the first point.
            cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case Op::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

} // namespace diz::gfx
