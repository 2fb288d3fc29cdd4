#include "diz/display/LineScaleMode.h"
#include "dizrt/Members.h"

namespace diz::display {

DZ_DEFINE_ENUM(LineScaleMode, "diz.display.LineScaleMode", NORMAL, NONE, VERTICAL, HORIZONTAL)

} // namespace diz::display
