/*
 * Registers TextEvent's text and type names, sets the link and textInput names in boot, and
 * implements copying and printing through EventText.
 */
#include "diz/events/TextEvent.h"
#include "diz/events/EventText.h"

namespace diz::events {

DZ_MEMBERS(TextEvent){
    DZ_FIELD(TextEvent, text),
    DZ_STATIC(TextEvent, LINK),
    DZ_STATIC(TextEvent, TEXT_INPUT),
};
DZ_DEFINE_CLASS(TextEvent, "diz.events.TextEvent", &Event::info, &TextEvent::boot, dz::String, bool, bool,
                dz::String);

void TextEvent::boot() {
    LINK = dz::String::constant("link");
    TEXT_INPUT = dz::String::constant("textInput");
}

// A null text becomes an empty string, so clone and toString never see null.
TextEvent::TextEvent(dz::String type, bool bubbles, bool cancelable, dz::String text)
    : Event(type, bubbles, cancelable), text(text.isNull() ? dz::String("") : text) {}

Event* TextEvent::clone() {
    return new TextEvent(dizGetType(), dizGetBubbles(), dizGetCancelable(), text);
}

dz::String TextEvent::toString() {
    return EventText("TextEvent", this).add("text", text).finish();
}

} // namespace diz::events
