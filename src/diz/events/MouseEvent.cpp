/*
 * Implements mouse events. boot sets sixteen type names and five modifier bit values. Each event
 * holds the pointer position in local and stage coordinates, modifier and button flags, the wheel
 * delta and the click count. Events come either from the full constructor or from dizCreate, which
 * reads a native record whose fields are looked up by name. relatedObject, and any target taken
 * from a native record, pass through interactiveOrNull, so non-interactive objects become null.
 */
#include "diz/events/MouseEvent.h"
#include "diz/events/EventText.h"
#include "dizrt/Thrown.h"

namespace diz::events {

DZ_MEMBERS(MouseEvent){
    DZ_FIELD(MouseEvent, altKey),
    DZ_FIELD(MouseEvent, buttonDown),
    DZ_FIELD(MouseEvent, clickCount),
    DZ_FIELD(MouseEvent, commandKey),
    DZ_FIELD(MouseEvent, ctrlKey),
    DZ_FIELD(MouseEvent, delta),
    DZ_FIELD(MouseEvent, localX),
    DZ_FIELD(MouseEvent, localY),
    interactiveField<&MouseEvent::relatedObject>("relatedObject"),
    DZ_FIELD(MouseEvent, shiftKey),
    DZ_FIELD(MouseEvent, stageX),
    DZ_FIELD(MouseEvent, stageY),
    DZ_METHOD(MouseEvent, dizCreateSimilar),
    DZ_METHOD(MouseEvent, updateAfterEvent),
    DZ_STATIC_OP(MouseEvent, dizCreate),
    DZ_STATIC(MouseEvent, CLICK),
    DZ_STATIC(MouseEvent, DOUBLE_CLICK),
    DZ_STATIC(MouseEvent, MIDDLE_CLICK),
    DZ_STATIC(MouseEvent, MIDDLE_MOUSE_DOWN),
    DZ_STATIC(MouseEvent, MIDDLE_MOUSE_UP),
    DZ_STATIC(MouseEvent, MOUSE_DOWN),
    DZ_STATIC(MouseEvent, MOUSE_MOVE),
    DZ_STATIC(MouseEvent, MOUSE_OUT),
    DZ_STATIC(MouseEvent, MOUSE_OVER),
    DZ_STATIC(MouseEvent, MOUSE_UP),
    DZ_STATIC(MouseEvent, MOUSE_WHEEL),
    DZ_STATIC(MouseEvent, RIGHT_CLICK),
    DZ_STATIC(MouseEvent, RIGHT_MOUSE_DOWN),
    DZ_STATIC(MouseEvent, RIGHT_MOUSE_UP),
    DZ_STATIC(MouseEvent, ROLL_OUT),
    DZ_STATIC(MouseEvent, ROLL_OVER),
    DZ_STATIC(MouseEvent, efLeftDown),
    DZ_STATIC(MouseEvent, efShiftDown),
    DZ_STATIC(MouseEvent, efCtrlDown),
    DZ_STATIC(MouseEvent, efAltDown),
    DZ_STATIC(MouseEvent, efCommandDown),
};
DZ_DEFINE_CLASS(MouseEvent, "diz.events.MouseEvent", &Event::info, &MouseEvent::boot, dz::String,
                dz::Opt<bool>, bool, double, double, dz::Object*, bool, bool, bool, bool, int32_t, bool,
                int32_t);

void MouseEvent::boot() {
    CLICK = dz::String::constant("click");
    DOUBLE_CLICK = dz::String::constant("doubleClick");
    MIDDLE_CLICK = dz::String::constant("middleClick");
    MIDDLE_MOUSE_DOWN = dz::String::constant("middleMouseDown");
    MIDDLE_MOUSE_UP = dz::String::constant("middleMouseUp");
    MOUSE_DOWN = dz::String::constant("mouseDown");
    MOUSE_MOVE = dz::String::constant("mouseMove");
    MOUSE_OUT = dz::String::constant("mouseOut");
    MOUSE_OVER = dz::String::constant("mouseOver");
    MOUSE_UP = dz::String::constant("mouseUp");
    MOUSE_WHEEL = dz::String::constant("mouseWheel");
    RIGHT_CLICK = dz::String::constant("rightClick");
    RIGHT_MOUSE_DOWN = dz::String::constant("rightMouseDown");
    RIGHT_MOUSE_UP = dz::String::constant("rightMouseUp");
    ROLL_OUT = dz::String::constant("rollOut");
    ROLL_OVER = dz::String::constant("rollOver");
    // One bit per flag, so a flags word of 6 means shift (2) and ctrl (4) are down, and the left
    // button and alt are not.
    efLeftDown = 1;
    efShiftDown = 2;
    efCtrlDown = 4;
    efAltDown = 8;
    efCommandDown = 16;
}

// An unset bubbles means true. The stage coordinates are not parameters and start at 0; only
// takeNativeRecord sets them.
MouseEvent::MouseEvent(dz::String type, dz::Opt<bool> bubbles, bool cancelable, double localX, double localY,
                       dz::Object* relatedObject, bool ctrlKey, bool altKey, bool shiftKey, bool buttonDown,
                       int32_t delta, bool commandKey, int32_t clickCount)
    : Event(type, bubbles.or_(true), cancelable), altKey(altKey), buttonDown(buttonDown),
      clickCount(clickCount), commandKey(commandKey), ctrlKey(ctrlKey), delta(delta), localX(localX),
      localY(localY), relatedObject(interactiveOrNull(relatedObject)), shiftKey(shiftKey), stageX(0),
      stageY(0) {}

// Copies the constructor parameters only. In the copy stageX and stageY go back to 0, and target
// and cancel state start empty.
Event* MouseEvent::clone() {
    return new MouseEvent(dizGetType(), dz::Opt<bool>{true, dizGetBubbles()}, dizGetCancelable(), localX,
                          localY, relatedObject, ctrlKey, altKey, shiftKey, buttonDown, delta, commandKey,
                          clickCount);
}

// stageX, stageY, commandKey and clickCount are not printed.
dz::String MouseEvent::toString() {
    return EventText("MouseEvent", this)
        .add("localX", localX)
        .add("localY", localY)
        .add("relatedObject", relatedObject)
        .add("ctrlKey", ctrlKey)
        .add("altKey", altKey)
        .add("shiftKey", shiftKey)
        .add("buttonDown", buttonDown)
        .add("delta", delta)
        .finish();
}

MouseEvent* MouseEvent::dizCreateSimilar(dz::String type, dz::Object* related, dz::Object* target) {
    return similar<MouseEvent>(type, related, target);
}

void MouseEvent::updateAfterEvent() {}

// The event starts from the constructor's defaults for every argument but type; the native record
// then overwrites position, modifier and button flags, and target.
MouseEvent* MouseEvent::dizCreate(dz::String type, dz::Object* nativeEvent, dz::Object* local,
                                  dz::Object* target) {
    auto* event = new MouseEvent(type);
    event->takeNativeRecord(nativeEvent, local, target);
    return event;
}

// The flag bits are read from the class-level constants on every call, so a rewrite by name applies.
void MouseEvent::takeNativeRecord(dz::Object* nativeEvent, dz::Object* local, dz::Object* target) {
    // Both records are required. A null target is allowed and leaves the event's target null, so a
    // later dispatchEvent fills in the dispatcher's own target.
    if (!nativeEvent) dz::throwString("dizCreate : null native event");
    if (!local) dz::throwString("dizCreate : null local point");
    // The native record supplies the stage position and the flags, while the local point supplies
    // only the local position. Example: flags 9 sets buttonDown and altKey (bits 1 and 8) and
    // clears shift and ctrl.
    int32_t flags = dz::toInt(nativeEvent->getFieldByName("flags"));
    localX = dz::toFloat(local->getFieldByName("x"));
    localY = dz::toFloat(local->getFieldByName("y"));
    ctrlKey = (flags & efCtrlDown) != 0;
    altKey = (flags & efAltDown) != 0;
    shiftKey = (flags & efShiftDown) != 0;
    // commandKey, delta and clickCount are not touched here and keep what the constructor gave.
    buttonDown = (flags & efLeftDown) != 0;
    stageX = dz::toFloat(nativeEvent->getFieldByName("x"));
    stageY = dz::toFloat(nativeEvent->getFieldByName("y"));
    dizSetTarget(dz::Value(interactiveOrNull(target)));
}

} // namespace diz::events
