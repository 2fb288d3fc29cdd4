#pragma once
#include "dizrt/Enum.h"

namespace diz::text {

// Whether a text field takes typed input; crosses to the native side as a flag, true for INPUT.
DZ_ENUM(TextFieldType, DYNAMIC, INPUT)

} // namespace diz::text
