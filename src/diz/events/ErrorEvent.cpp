/*
 * Implements the error event: TextEvent's text plus an errorID, both of which clone copies and
 * toString prints.
 */
#include "diz/events/ErrorEvent.h"
#include "diz/events/EventText.h"

namespace diz::events {

DZ_MEMBERS(ErrorEvent){
    DZ_FIELD(ErrorEvent, errorID),
};
DZ_DEFINE_CLASS(ErrorEvent, "diz.events.ErrorEvent", &TextEvent::info, nullptr, dz::String, bool, bool,
                dz::String, int32_t);

// bubbles and cancelable are plain bools, so an error event does not bubble unless a caller asks.
ErrorEvent::ErrorEvent(dz::String type, bool bubbles, bool cancelable, dz::String text, int32_t id)
    : TextEvent(type, bubbles, cancelable, text), errorID(id) {}

// The copy starts with no target, current target or cancel state.
Event* ErrorEvent::clone() {
    return new ErrorEvent(dizGetType(), dizGetBubbles(), dizGetCancelable(), text, errorID);
}

dz::String ErrorEvent::toString() {
    return EventText("ErrorEvent", this).add("text", text).add("errorID", errorID).finish();
}

} // namespace diz::events
