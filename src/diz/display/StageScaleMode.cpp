#include "diz/display/StageScaleMode.h"

namespace diz::display {

DZ_DEFINE_ENUM(StageScaleMode, "diz.display.StageScaleMode", SHOW_ALL, NO_SCALE, NO_BORDER, EXACT_FIT)

} // namespace diz::display
