#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// How the ends of lines are drawn.
DZ_ENUM(CapsStyle, ROUND, NONE, SQUARE)

} // namespace diz::display
