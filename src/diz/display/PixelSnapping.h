#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// Whether a bitmap is placed on whole pixels; kept by the bitmap, never sent.
DZ_ENUM(PixelSnapping, NEVER, AUTO, ALWAYS)

} // namespace diz::display
