/*
 * Defines BlendMode's members, whose order fixes the indexes the node sends and receives.
 */
#include "diz/display/BlendMode.h"

namespace diz::display {

DZ_DEFINE_ENUM(BlendMode, "diz.display.BlendMode", NORMAL, LAYER, MULTIPLY, SCREEN, LIGHTEN, DARKEN,
               DIFFERENCE, ADD, SUBTRACT, INVERT, ALPHA, ERASE, OVERLAY, HARDLIGHT)

} // namespace diz::display
