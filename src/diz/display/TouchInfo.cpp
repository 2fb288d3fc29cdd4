/*
 * Registers the touch record's single listed field and gives each new record its own empty array
 * of interactive objects.
 */
#include "diz/display/TouchInfo.h"
#include "diz/display/InteractiveObject.h"

namespace diz::display {

DZ_MEMBERS(TouchInfo){
    DZ_FIELD(TouchInfo, touchOverObjects),
};
DZ_DEFINE_CLASS(TouchInfo, "diz.display.TouchInfo", nullptr, nullptr);

TouchInfo::TouchInfo() : touchOverObjects(new dz::Array<InteractiveObject*>()) {}

} // namespace diz::display
