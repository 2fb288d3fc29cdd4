#pragma once
#include "nodes/NodeContent.h"
#include <cairo.h>
#include <cstdint>

namespace diz::gfx {

// One thing a vector drawing shows, in the order drawn: a filled outline, a line, a batch of tiles,
// triangles or points.
class DrawItem {
public:
    virtual ~DrawItem() = default;
    virtual void draw(cairo_t* cr, const nodes::RenderState& state) const = 0;
    // Adds the outline of what the item covers to the context's path, in node space, and sets the
    // fill rule that goes with it.
    virtual void trace(cairo_t* cr) const = 0;
    // Above 0: the item covers its outline stroked with this width rather than its inside.
    virtual double strokeWidth() const { return 0; }
    // The newest pixel version among the images the item draws from (NodeContent::pixelSourceVersion).
    virtual uint64_t pixelSourceVersion() const { return 0; }
};

} // namespace diz::gfx
