#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// What a gradient does beyond its ends.
DZ_ENUM(SpreadMethod, PAD, REPEAT, REFLECT)

} // namespace diz::display
