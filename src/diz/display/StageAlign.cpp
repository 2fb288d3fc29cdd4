/*
 * Registers StageAlign under its runtime name; the listed order fixes each member's index.
 */
#include "diz/display/StageAlign.h"

namespace diz::display {

DZ_DEFINE_ENUM(StageAlign, "diz.display.StageAlign", TOP_RIGHT, TOP_LEFT, TOP, RIGHT, LEFT, BOTTOM_RIGHT,
               BOTTOM_LEFT, BOTTOM)

} // namespace diz::display
