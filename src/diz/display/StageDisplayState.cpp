#include "diz/display/StageDisplayState.h"

namespace diz::display {

DZ_DEFINE_ENUM(StageDisplayState, "diz.display.StageDisplayState", NORMAL, FULL_SCREEN,
               FULL_SCREEN_INTERACTIVE)

} // namespace diz::display
