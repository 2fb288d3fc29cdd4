#pragma once
#include "dizrt/Enum.h"

namespace diz::text {

// How a text field's box follows its text; crosses to the native side as its index.
DZ_ENUM(TextFieldAutoSize, CENTER, LEFT, NONE, RIGHT)

} // namespace diz::text
