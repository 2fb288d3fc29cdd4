/*
 * Draws and traces the two path items. A fill paints its outline with its paint under the even-odd
 * rule, and a stroke hands its outline to its line style.
 */
#include "gfx/ShapeItems.h"

namespace diz::gfx {

void FillItem::draw(cairo_t* cr, const nodes::RenderState&) const {
    trace(cr);
    cairo_set_source(cr, paint_.get());
    cairo_fill(cr);
}

void FillItem::trace(cairo_t* cr) const {
    path_.replay(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

void StrokeItem::draw(cairo_t* cr, const nodes::RenderState& state) const {
    path_.replay(cr);
    style_.stroke(cr, state);
}

void StrokeItem::trace(cairo_t* cr) const {
    path_.replay(cr);
}

} // namespace diz::gfx
