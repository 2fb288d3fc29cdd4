/*
 * Registers the two TextFieldType constants under the runtime name diz.text.TextFieldType.
 */
#include "diz/text/TextFieldType.h"

namespace diz::text {

DZ_DEFINE_ENUM(TextFieldType, "diz.text.TextFieldType", DYNAMIC, INPUT)

} // namespace diz::text
