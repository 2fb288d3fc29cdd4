/*
 * Registers InterpolationMethod's two values, in order, under its runtime name.
 */
#include "diz/display/InterpolationMethod.h"

namespace diz::display {

DZ_DEFINE_ENUM(InterpolationMethod, "diz.display.InterpolationMethod", RGB, LINEAR_RGB)

} // namespace diz::display
