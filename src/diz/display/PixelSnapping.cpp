/*
 * Registers PixelSnapping's three values, in order, under its runtime name.
 */
#include "diz/display/PixelSnapping.h"

namespace diz::display {

DZ_DEFINE_ENUM(PixelSnapping, "diz.display.PixelSnapping", NEVER, AUTO, ALWAYS)

} // namespace diz::display
