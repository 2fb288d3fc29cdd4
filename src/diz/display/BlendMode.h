#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// How a display object's pixels combine with what lies under them.
DZ_ENUM(BlendMode, NORMAL, LAYER, MULTIPLY, SCREEN, LIGHTEN, DARKEN, DIFFERENCE, ADD, SUBTRACT, INVERT, ALPHA,
        ERASE, OVERLAY, HARDLIGHT)

} // namespace diz::display
