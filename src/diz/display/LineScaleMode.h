#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// Whether a line's thickness follows the scale of what it is drawn in.
DZ_ENUM(LineScaleMode, NORMAL, NONE, VERTICAL, HORIZONTAL)

} // namespace diz::display
