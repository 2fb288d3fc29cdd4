/*
 * Registers ProgressEvent's byte counts and type names for by-name access, links the class to
 * Event and to its boot, and implements copying and printing. clone rebuilds the event from the
 * current type, both flags and both counts.
 */
#include "diz/events/ProgressEvent.h"
#include "diz/events/EventText.h"

namespace diz::events {

DZ_MEMBERS(ProgressEvent){
    DZ_FIELD(ProgressEvent, bytesLoaded),
    DZ_FIELD(ProgressEvent, bytesTotal),
    DZ_STATIC(ProgressEvent, PROGRESS),
    DZ_STATIC(ProgressEvent, SOCKET_DATA),
};
// The types after boot mirror the constructor's parameter list: the type string, two flags, then
// the two counts.
DZ_DEFINE_CLASS(ProgressEvent, "diz.events.ProgressEvent", &Event::info, &ProgressEvent::boot, dz::String,
                bool, bool, int32_t, int32_t);

void ProgressEvent::boot() {
    PROGRESS = dz::String::constant("progress");
    SOCKET_DATA = dz::String::constant("socketData");
}

ProgressEvent::ProgressEvent(dz::String type, bool bubbles, bool cancelable, int32_t bytesLoaded,
                             int32_t bytesTotal)
    : Event(type, bubbles, cancelable), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}

Event* ProgressEvent::clone() {
    return new ProgressEvent(dizGetType(), dizGetBubbles(), dizGetCancelable(), bytesLoaded, bytesTotal);
}

dz::String ProgressEvent::toString() {
    return EventText("ProgressEvent", this)
        .add("bytesLoaded", bytesLoaded)
        .add("bytesTotal", bytesTotal)
        .finish();
}

} // namespace diz::events
