#pragma once
#include "dizrt/Enum.h"

namespace diz::net {

// What a loader makes of the loaded bytes: the bytes themselves, or text.
DZ_ENUM(URLLoaderDataFormat, BINARY, TEXT, VARIABLES)

} // namespace diz::net
