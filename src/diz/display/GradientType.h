#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// Gradients that run along a line or outward from a point.
DZ_ENUM(GradientType, RADIAL, LINEAR)

} // namespace diz::display
