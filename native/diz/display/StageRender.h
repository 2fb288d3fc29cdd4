#pragma once
#include "nodes/StageNode.h"

namespace diz::display {

// Draws the whole display list under the stage into the stage's frame image.
void renderStage(nodes::StageNode& stage);

} // namespace diz::display
