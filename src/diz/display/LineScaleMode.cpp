/*
 * Registers LineScaleMode's four values, in order, under its runtime name.
 */
#include "diz/display/LineScaleMode.h"

namespace diz::display {

DZ_DEFINE_ENUM(LineScaleMode, "diz.display.LineScaleMode", NORMAL, NONE, VERTICAL, HORIZONTAL)

} // namespace diz::display
