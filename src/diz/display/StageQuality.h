#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// The drawing quality of the stage.
DZ_ENUM(StageQuality, LOW, MEDIUM, HIGH, BEST)

} // namespace diz::display
