/*
 * Implements keyboard events. boot sets the keyDown and keyUp type names, and each event holds the
 * character and key codes, the key location and three modifier flags. Unlike focus and mouse
 * events, bubbles is a plain bool that defaults to false, so keyboard events do not bubble unless
 * asked.
 */
#include "diz/events/KeyboardEvent.h"
#include "diz/events/EventText.h"

namespace diz::events {

DZ_MEMBERS(KeyboardEvent){
    DZ_FIELD(KeyboardEvent, altKey),      DZ_FIELD(KeyboardEvent, charCode),
    DZ_FIELD(KeyboardEvent, ctrlKey),     DZ_FIELD(KeyboardEvent, keyCode),
    DZ_FIELD(KeyboardEvent, keyLocation), DZ_FIELD(KeyboardEvent, shiftKey),
    DZ_STATIC(KeyboardEvent, KEY_DOWN),   DZ_STATIC(KeyboardEvent, KEY_UP),
};
DZ_DEFINE_CLASS(KeyboardEvent, "diz.events.KeyboardEvent", &Event::info, &KeyboardEvent::boot, dz::String,
                bool, bool, int32_t, int32_t, int32_t, bool, bool, bool, bool, bool);

void KeyboardEvent::boot() {
    KEY_DOWN = dz::String::constant("keyDown");
    KEY_UP = dz::String::constant("keyUp");
}

KeyboardEvent::KeyboardEvent(dz::String type, bool bubbles, bool cancelable, int32_t charCode,
                             int32_t keyCode, int32_t keyLocation, bool ctrlKey, bool altKey, bool shiftKey,
                             bool, bool)
    : Event(type, bubbles, cancelable), altKey(altKey), charCode(charCode), ctrlKey(ctrlKey),
      keyCode(keyCode), keyLocation(keyLocation), shiftKey(shiftKey) {}

// The copy gets default values for the two trailing flags, which are not stored anyway. It starts
// with no target, current target or cancel state, and with the phase a fresh constructor gives.
Event* KeyboardEvent::clone() {
    return new KeyboardEvent(dizGetType(), dizGetBubbles(), dizGetCancelable(), charCode, keyCode,
                             keyLocation, ctrlKey, altKey, shiftKey);
}

// Prints the fields in a different order from the members table: the codes and location first,
// then ctrl, alt and shift.
dz::String KeyboardEvent::toString() {
    return EventText("KeyboardEvent", this)
        .add("charCode", charCode)
        .add("keyCode", keyCode)
        .add("keyLocation", keyLocation)
        .add("ctrlKey", ctrlKey)
        .add("altKey", altKey)
        .add("shiftKey", shiftKey)
        .finish();
}

} // namespace diz::events
