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

} // namespace diz::display
