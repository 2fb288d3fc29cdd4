#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// Which colour space a gradient blends its colours in.
DZ_ENUM(InterpolationMethod, RGB, LINEAR_RGB)

} // namespace diz::display
