/*
 * Registers the three phase numbers 0, 1 and 2; boot must run before events read them, since they
 * are zero until then.
 */
#include "diz/events/EventPhase.h"

namespace diz::events {

DZ_MEMBERS(EventPhase){
    DZ_STATIC(EventPhase, CAPTURING_PHASE),
    DZ_STATIC(EventPhase, AT_TARGET),
    DZ_STATIC(EventPhase, BUBBLING_PHASE),
};
DZ_DEFINE_CLASS(EventPhase, "diz.events.EventPhase", nullptr, &EventPhase::boot);

void EventPhase::boot() {
    CAPTURING_PHASE = 0;
    AT_TARGET = 1;
    BUBBLING_PHASE = 2;
}

} // namespace diz::events
