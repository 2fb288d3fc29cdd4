/*
 * Registers JointStyle's three values, in order, under its runtime name.
 */
#include "diz/display/JointStyle.h"

namespace diz::display {

DZ_DEFINE_ENUM(JointStyle, "diz.display.JointStyle", ROUND, MITER, BEVEL)

} // namespace diz::display
