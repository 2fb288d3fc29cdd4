#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// Whether the stage fills the screen.
DZ_ENUM(StageDisplayState, NORMAL, FULL_SCREEN, FULL_SCREEN_INTERACTIVE)

} // namespace diz::display
