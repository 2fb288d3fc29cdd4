#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// How the stage's content is scaled to the window.
DZ_ENUM(StageScaleMode, SHOW_ALL, NO_SCALE, NO_BORDER, EXACT_FIT)

} // namespace diz::display
