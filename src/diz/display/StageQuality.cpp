#include "diz/display/StageQuality.h"

namespace diz::display {

DZ_DEFINE_ENUM(StageQuality, "diz.display.StageQuality", LOW, MEDIUM, HIGH, BEST)

} // namespace diz::display
