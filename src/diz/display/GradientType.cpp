/*
 * Registers the gradient enumeration under its qualified name, with the values RADIAL and LINEAR.
 */
#include "diz/display/GradientType.h"

namespace diz::display {

DZ_DEFINE_ENUM(GradientType, "diz.display.GradientType", RADIAL, LINEAR)

} // namespace diz::display
