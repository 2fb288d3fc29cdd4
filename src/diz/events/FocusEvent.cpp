/*
 * Implements focus events: boot sets the four type names, and each event holds the related object,
 * the shift flag and the key code. relatedObject is kept only when it is an interactive display
 * object. The check runs both in the constructor and on writes by name through interactiveField.
 */
#include "diz/events/FocusEvent.h"
#include "diz/events/EventText.h"
#include "diz/events/InteractiveReference.h"

namespace diz::events {

DZ_MEMBERS(FocusEvent){
    DZ_FIELD(FocusEvent, keyCode),
    interactiveField<&FocusEvent::relatedObject>("relatedObject"),
    DZ_FIELD(FocusEvent, shiftKey),
    DZ_STATIC(FocusEvent, FOCUS_IN),
    DZ_STATIC(FocusEvent, FOCUS_OUT),
    DZ_STATIC(FocusEvent, KEY_FOCUS_CHANGE),
    DZ_STATIC(FocusEvent, MOUSE_FOCUS_CHANGE),
};
DZ_DEFINE_CLASS(FocusEvent, "diz.events.FocusEvent", &Event::info, &FocusEvent::boot, dz::String,
                dz::Opt<bool>, bool, dz::Object*, bool, int32_t, dz::String);

void FocusEvent::boot() {
    FOCUS_IN = dz::String::constant("focusIn");
    FOCUS_OUT = dz::String::constant("focusOut");
    KEY_FOCUS_CHANGE = dz::String::constant("keyFocusChange");
    MOUSE_FOCUS_CHANGE = dz::String::constant("mouseFocusChange");
}

// An unset bubbles means true, so focus events bubble unless a caller passes false.
FocusEvent::FocusEvent(dz::String type, dz::Opt<bool> bubbles, bool cancelable, dz::Object* relatedObject,
                       bool shiftKey, int32_t keyCode, dz::String)
    : Event(type, bubbles.or_(true), cancelable), keyCode(keyCode),
      relatedObject(interactiveOrNull(relatedObject)), shiftKey(shiftKey) {}

// Passes bubbles as a set Opt, so a clone of a non-bubbling event stays non-bubbling instead of
// defaulting to true. The clone has no target or cancel state.
Event* FocusEvent::clone() {
    return new FocusEvent(dizGetType(), dz::Opt<bool>{true, dizGetBubbles()}, dizGetCancelable(),
                          relatedObject, shiftKey, keyCode);
}

dz::String FocusEvent::toString() {
    return EventText("FocusEvent", this)
        .add("relatedObject", relatedObject)
        .add("shiftKey", shiftKey)
        .add("keyCode", keyCode)
        .finish();
}

} // namespace diz::events
