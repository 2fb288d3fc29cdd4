#pragma once
#include "dizrt/Enum.h"

namespace diz::text {

// Where a font comes from.
DZ_ENUM(FontType, DEVICE, EMBEDDED, EMBEDDED_CFF)

} // namespace diz::text
