#include "diz/display/CapsStyle.h"
#include "dizrt/Members.h"

namespace diz::display {

DZ_DEFINE_ENUM(CapsStyle, "diz.display.CapsStyle", ROUND, NONE, SQUARE)

} // namespace diz::display
