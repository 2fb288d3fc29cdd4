/*
 * Registers the touch fields, dizCreate and the eight touch type names, with MouseEvent as the
 * base. Construction reuses MouseEvent's and then marks the point as primary with ID 0. dizCreate
 * builds such an event and fills it from a native record. dizCreateSimilar copies the touch fields
 * onto the event that MouseEvent's similar template builds.
 */
#include "diz/events/TouchEvent.h"

namespace diz::events {

DZ_MEMBERS(TouchEvent){
    DZ_FIELD(TouchEvent, isPrimaryTouchPoint), DZ_FIELD(TouchEvent, touchPointID),
    DZ_STATIC_OP(TouchEvent, dizCreate),       DZ_STATIC(TouchEvent, TOUCH_BEGIN),
    DZ_STATIC(TouchEvent, TOUCH_END),          DZ_STATIC(TouchEvent, TOUCH_MOVE),
    DZ_STATIC(TouchEvent, TOUCH_OUT),          DZ_STATIC(TouchEvent, TOUCH_OVER),
    DZ_STATIC(TouchEvent, TOUCH_ROLL_OUT),     DZ_STATIC(TouchEvent, TOUCH_ROLL_OVER),
    DZ_STATIC(TouchEvent, TOUCH_TAP),
};
DZ_DEFINE_CLASS(TouchEvent, "diz.events.TouchEvent", &MouseEvent::info, &TouchEvent::boot, dz::String,
                dz::Opt<bool>, bool, double, double, dz::Object*, bool, bool, bool, bool, int32_t, bool,
                int32_t);

void TouchEvent::boot() {
    TOUCH_BEGIN = dz::String::constant("touchBegin");
    TOUCH_END = dz::String::constant("touchEnd");
    TOUCH_MOVE = dz::String::constant("touchMove");
    TOUCH_OUT = dz::String::constant("touchOut");
    TOUCH_OVER = dz::String::constant("touchOver");
    TOUCH_ROLL_OUT = dz::String::constant("touchRollOut");
    TOUCH_ROLL_OVER = dz::String::constant("touchRollOver");
    TOUCH_TAP = dz::String::constant("touchTap");
}

TouchEvent::TouchEvent(dz::String type, dz::Opt<bool> bubbles, bool cancelable, double localX, double localY,
                       dz::Object* relatedObject, bool ctrlKey, bool altKey, bool shiftKey, bool buttonDown,
                       int32_t delta, bool commandKey, int32_t clickCount)
    : MouseEvent(type, bubbles, cancelable, localX, localY, relatedObject, ctrlKey, altKey, shiftKey,
                 buttonDown, delta, commandKey, clickCount),
      isPrimaryTouchPoint(true), touchPointID(0) {}

MouseEvent* TouchEvent::dizCreateSimilar(dz::String type, dz::Object* related, dz::Object* target) {
    auto* event = similar<TouchEvent>(type, related, target);
    // similar goes through the constructor, which resets both touch fields, so they are copied
    // over afterwards; without this a derived event would always report ID 0 and primary.
    event->touchPointID = touchPointID;
    event->isPrimaryTouchPoint = isPrimaryTouchPoint;
    return event;
}

TouchEvent* TouchEvent::dizCreate(dz::String type, dz::Object* nativeEvent, dz::Object* local,
                                  dz::Object* target) {
    // Only the type is set at construction. The rest comes from takeNativeRecord, which needs the
    // event built first.
    auto* event = new TouchEvent(type);
    event->takeNativeRecord(nativeEvent, local, target);
    return event;
}

} // namespace diz::events
