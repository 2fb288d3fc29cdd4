/*
 * Registers Custom_Event as an Event subclass, with its params field and its DEFAULT_NAME static;
 * the class's boot function sets that static.
 */
#include "com/qarlo/utils/Custom_Event.h"

namespace com::qarlo::utils {

DZ_MEMBERS(Custom_Event){
    DZ_FIELD(Custom_Event, params),
    DZ_STATIC(Custom_Event, DEFAULT_NAME),
};
// The four argument types after the boot function match the constructor's.
DZ_DEFINE_CLASS(Custom_Event, "com.qarlo.utils.Custom_Event", &Event::info, &Custom_Event::boot, dz::String,
                dz::ArrayBase*, bool, bool);

void Custom_Event::boot() {
    DEFAULT_NAME = dz::String::constant(" com.qarlo.utils.Custom_Event");
}

Custom_Event::Custom_Event(dz::String type, dz::ArrayBase* params, bool bubbles, bool cancelable)
    : Event(type, bubbles, cancelable), params(params) {}

} // namespace com::qarlo::utils
