/*
 * Measures and hit-tests draw items by tracing their outline into one shared 1 by 1 context. It
 * then asks Cairo for fill or stroke extents, or whether a point is inside. Each use resets the
 * matrix and path first and clears the path afterwards, so no call sees another call's outline.
 */
#include "gfx/Scratch.h"

namespace diz::gfx {

namespace {

// One context for the library's one thread; each use starts from a clean path and matrix.
cairo_t* scratch() {
    static cairo_t* cr = [] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* context = cairo_create(surface);
        // The context holds its own reference to the surface, so releasing this one leaves the
        // surface alive as long as the context.
        cairo_surface_destroy(surface);
        return context;
    }();
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    return cr;
}

void traceInto(cairo_t* cr, const DrawItem& item) {
    item.trace(cr);
    if (double width = item.strokeWidth(); width > 0) {
        cairo_set_line_width(cr, width);
        // Square caps make stroke extents and stroke hits include a square end on each line.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    }
}

} // namespace

nodes::Box extentOf(const DrawItem& item) {
    cairo_t* cr = scratch();
    traceInto(cr, item);
    double x1, y1, x2, y2;
    if (item.strokeWidth() > 0)
        cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    else
        cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    nodes::Box box;
    // When Cairo reports no extent in either direction, as it does for an empty path, the box is
    // left empty instead of holding a point.
    if (x2 > x1 || y2 > y1) {
        box.add(x1, y1);
        box.add(x2, y2);
    }
    return box;
}

bool covers(const DrawItem& item, double x, double y) {
    cairo_t* cr = scratch();
    traceInto(cr, item);
    // A stroked item counts a hit only on the line itself. A filled item counts any point inside
    // its outline, under the fill rule that trace set.
    bool inside = item.strokeWidth() > 0 ? cairo_in_stroke(cr, x, y) : cairo_in_fill(cr, x, y);
    cairo_new_path(cr);
    return inside;
}

} // namespace diz::gfx
