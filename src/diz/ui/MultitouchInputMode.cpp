/*
 * Registers the three MultitouchInputMode constants under the runtime name
 * diz.ui.MultitouchInputMode.
 */
#include "diz/ui/MultitouchInputMode.h"

namespace diz::ui {

DZ_DEFINE_ENUM(MultitouchInputMode, "diz.ui.MultitouchInputMode", NONE, TOUCH_POINT, GESTURE)

} // namespace diz::ui
