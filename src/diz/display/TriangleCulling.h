#pragma once
#include "dizrt/Enum.h"

namespace diz::display {

// Which triangles are dropped by the way they turn on the screen.
DZ_ENUM(TriangleCulling, NEGATIVE, NONE, POSITIVE)

} // namespace diz::display
