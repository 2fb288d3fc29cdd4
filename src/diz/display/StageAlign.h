#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// Where the stage's content sits in the window; the native stage takes and answers the index.
DZ_ENUM(StageAlign, TOP_RIGHT, TOP_LEFT, TOP, RIGHT, LEFT, BOTTOM_RIGHT, BOTTOM_LEFT, BOTTOM)

} // namespace diz::display
