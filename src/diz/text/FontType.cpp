/*
 * Registers the three font sources as a runtime enumeration.
 */
#include "diz/text/FontType.h"

namespace diz::text {

DZ_DEFINE_ENUM(FontType, "diz.text.FontType", DEVICE, EMBEDDED, EMBEDDED_CFF)

} // namespace diz::text
