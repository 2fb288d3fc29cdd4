#pragma once
#include "nodes/StageNode.h"
#include <vector>

namespace diz::display {

// Brings the stage's frame image up to date and answers the rectangles whose pixels changed since it
// was last drawn (all of it the first time and after a resize), empty when nothing changed: only they
// need to reach the screen. The frame is drawn in fixed tiles; the tiles those rectangles touch are
// drawn again, their other pixels coming out as they were.
const std::vector<nodes::PixelRect>& renderStage(nodes::StageNode& stage);
// What the latest renderStage() drew.
const std::vector<nodes::PixelRect>& lastDamage(const nodes::StageNode& stage);

// A full redraw of the stage into an image of the stage's size, pixel for pixel what the frame image
// shows once renderStage() has caught up with every change.
void renderWholeStage(const nodes::StageNode& stage, cairo_surface_t* target);

} // namespace diz::display
