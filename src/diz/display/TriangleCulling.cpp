/*
 * Registers the three culling choices under the enum's dotted name.
 */
#include "diz/display/TriangleCulling.h"

namespace diz::display {

DZ_DEFINE_ENUM(TriangleCulling, "diz.display.TriangleCulling", NEGATIVE, NONE, POSITIVE)

} // namespace diz::display
