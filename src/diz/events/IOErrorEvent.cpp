/*
 * Implements the I/O error event with its single type name, which boot sets; the text and errorID
 * come from ErrorEvent.
 */
#include "diz/events/IOErrorEvent.h"
#include "diz/events/EventText.h"

namespace diz::events {

DZ_MEMBERS(IOErrorEvent){
    DZ_STATIC(IOErrorEvent, IO_ERROR),
};
DZ_DEFINE_CLASS(IOErrorEvent, "diz.events.IOErrorEvent", &ErrorEvent::info, &IOErrorEvent::boot, dz::String,
                dz::Opt<bool>, bool, dz::String, int32_t);

void IOErrorEvent::boot() {
    IO_ERROR = dz::String::constant("ioError");
}

// An unset bubbles becomes true before it reaches ErrorEvent, whose own default is false.
IOErrorEvent::IOErrorEvent(dz::String type, dz::Opt<bool> bubbles, bool cancelable, dz::String text,
                           int32_t id)
    : ErrorEvent(type, bubbles.or_(true), cancelable, text, id) {}

// The set Opt keeps a false bubbles flag false in the copy, and text and errorID are carried over.
Event* IOErrorEvent::clone() {
    return new IOErrorEvent(dizGetType(), {true, dizGetBubbles()}, dizGetCancelable(), text, errorID);
}

dz::String IOErrorEvent::toString() {
    return EventText("IOErrorEvent", this).add("text", text).add("errorID", errorID).finish();
}

} // namespace diz::events
