#pragma once
#include "nodes/StageNode.h"
#include <vector>

namespace diz::display {

// Draws again the parts of the stage's frame image that changed since it was last drawn (all of it the
// first time and after a resize) and answers those parts, empty when nothing changed: only they need
// to reach the screen.
const std::vector<nodes::PixelRect>& renderStage(nodes::StageNode& stage);
// What the latest renderStage() drew.
const std::vector<nodes::PixelRect>& lastDamage(const nodes::StageNode& stage);

// A full redraw of the stage into an image of the stage's size, pixel for pixel what the frame image
// shows once renderStage() has caught up with every change.
void renderWholeStage(const nodes::StageNode& stage, cairo_surface_t* target);

} // namespace diz::display
