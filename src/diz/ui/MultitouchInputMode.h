#pragma once
#include "dizrt/Enum.h"

namespace diz::ui {

// Whether the native stage reports plain mouse input or touch points.
DZ_ENUM(MultitouchInputMode, NONE, TOUCH_POINT, GESTURE)

} // namespace diz::ui
