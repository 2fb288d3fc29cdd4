/*
 * Defines CapsStyle's three members, in this order, under its qualified name.
 */
#include "diz/display/CapsStyle.h"

namespace diz::display {

DZ_DEFINE_ENUM(CapsStyle, "diz.display.CapsStyle", ROUND, NONE, SQUARE)

} // namespace diz::display
