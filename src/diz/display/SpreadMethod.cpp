/*
 * Registers SpreadMethod's three values, in order, under its runtime name.
 */
#include "diz/display/SpreadMethod.h"

namespace diz::display {

DZ_DEFINE_ENUM(SpreadMethod, "diz.display.SpreadMethod", PAD, REPEAT, REFLECT)

} // namespace diz::display
