#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// How lines meet at corners.
DZ_ENUM(JointStyle, ROUND, MITER, BEVEL)

} // namespace diz::display
