/*
 * Registers the four font faces as a runtime enumeration.
 */
#include "diz/text/FontStyle.h"

namespace diz::text {

DZ_DEFINE_ENUM(FontStyle, "diz.text.FontStyle", BOLD, BOLD_ITALIC, ITALIC, REGULAR)

} // namespace diz::text
