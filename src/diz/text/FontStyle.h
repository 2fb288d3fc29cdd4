#pragma once
#include "dizrt/Enum.h"

namespace diz::text {

// The faces a font can have.
DZ_ENUM(FontStyle, BOLD, BOLD_ITALIC, ITALIC, REGULAR)

} // namespace diz::text
