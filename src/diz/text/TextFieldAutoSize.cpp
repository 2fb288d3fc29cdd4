/*
 * Registers the four TextFieldAutoSize constants under the runtime name
 * diz.text.TextFieldAutoSize.
 */
#include "diz/text/TextFieldAutoSize.h"

namespace diz::text {

DZ_DEFINE_ENUM(TextFieldAutoSize, "diz.text.TextFieldAutoSize", CENTER, LEFT, NONE, RIGHT)

} // namespace diz::text
