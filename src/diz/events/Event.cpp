/*
 * Implements the base event. Its type and its bubbling and cancelable flags are fixed at
 * construction; it also holds a phase number, target and current target values, and two cancel
 * flags that listeners set and dispatchers read. boot fills the class-level type-name strings. The
 * getters and setters here are what the members table exposes by name, so scripted reads of
 * bubbles or type go through them rather than through the same-named storage fields. Each subclass
 * overrides clone and toString to carry its own fields.
 */
#include "diz/events/Event.h"
#include "diz/events/EventPhase.h"
#include "diz/events/EventText.h"

namespace diz::events {

DZ_MEMBERS(Event){
    DZ_PROPERTY_RO(Event, bubbles, dizGetBubbles),
    DZ_PROPERTY_RO(Event, cancelable, dizGetCancelable),
    DZ_PROPERTY(Event, currentTarget, dizGetCurrentTarget, dizSetCurrentTarget),
    DZ_PROPERTY_RO(Event, eventPhase, dizGetEventPhase),
    DZ_PROPERTY(Event, target, dizGetTarget, dizSetTarget),
    DZ_PROPERTY_RO(Event, type, dizGetType),
    DZ_FIELD(Event, _bubbles),
    DZ_FIELD(Event, _cancelable),
    DZ_FIELD(Event, _currentTarget),
    DZ_FIELD(Event, _eventPhase),
    DZ_FIELD(Event, _target),
    DZ_FIELD(Event, _type),
    DZ_FIELD(Event, dizIsCancelled),
    DZ_FIELD(Event, dizIsCancelledNow),
    DZ_METHOD(Event, clone),
    DZ_METHOD(Event, dizGetIsCancelled),
    DZ_METHOD(Event, dizGetIsCancelledNow),
    DZ_METHOD(Event, dizSetPhase),
    DZ_METHOD(Event, stopImmediatePropagation),
    DZ_METHOD(Event, stopPropagation),
    DZ_METHOD(Event, dizGetBubbles),
    DZ_METHOD(Event, dizGetCancelable),
    DZ_METHOD(Event, dizGetCurrentTarget),
    DZ_METHOD(Event, dizSetCurrentTarget),
    DZ_METHOD(Event, dizGetEventPhase),
    DZ_METHOD(Event, dizGetTarget),
    DZ_METHOD(Event, dizSetTarget),
    DZ_METHOD(Event, dizGetType),
    DZ_METHOD(Event, toString),
    DZ_STATIC(Event, ACTIVATE),
    DZ_STATIC(Event, ADDED),
    DZ_STATIC(Event, ADDED_TO_STAGE),
    DZ_STATIC(Event, CANCEL),
    DZ_STATIC(Event, CHANGE),
    DZ_STATIC(Event, CLOSE),
    DZ_STATIC(Event, COMPLETE),
    DZ_STATIC(Event, CONNECT),
    DZ_STATIC(Event, DEACTIVATE),
    DZ_STATIC(Event, ENTER_FRAME),
    DZ_STATIC(Event, GOT_INPUT_FOCUS),
    DZ_STATIC(Event, ID3),
    DZ_STATIC(Event, INIT),
    DZ_STATIC(Event, LOST_INPUT_FOCUS),
    DZ_STATIC(Event, MOUSE_LEAVE),
    DZ_STATIC(Event, OPEN),
    DZ_STATIC(Event, REMOVED),
    DZ_STATIC(Event, REMOVED_FROM_STAGE),
    DZ_STATIC(Event, RENDER),
    DZ_STATIC(Event, RESIZE),
    DZ_STATIC(Event, SCROLL),
    DZ_STATIC(Event, SELECT),
    DZ_STATIC(Event, SOUND_COMPLETE),
    DZ_STATIC(Event, TAB_CHILDREN_CHANGE),
    DZ_STATIC(Event, TAB_ENABLED_CHANGE),
    DZ_STATIC(Event, TAB_INDEX_CHANGE),
    DZ_STATIC(Event, UNLOAD),
};
DZ_DEFINE_CLASS(Event, "diz.events.Event", nullptr, &Event::boot, dz::String, bool, bool);

// Must run before any listener is added or event built with these constants, since they are the
// keys the dispatcher's map is searched by.
void Event::boot() {
    ACTIVATE = dz::String::constant("activate");
    ADDED = dz::String::constant("added");
    ADDED_TO_STAGE = dz::String::constant("addedToStage");
    CANCEL = dz::String::constant("cancel");
    CHANGE = dz::String::constant("change");
    CLOSE = dz::String::constant("close");
    COMPLETE = dz::String::constant("complete");
    CONNECT = dz::String::constant("connect");
    DEACTIVATE = dz::String::constant("deactivate");
    ENTER_FRAME = dz::String::constant("enterFrame");
    GOT_INPUT_FOCUS = dz::String::constant("gotInputFocus");
    ID3 = dz::String::constant("id3");
    INIT = dz::String::constant("init");
    LOST_INPUT_FOCUS = dz::String::constant("lostInputFocus");
    MOUSE_LEAVE = dz::String::constant("mouseLeave");
    OPEN = dz::String::constant("open");
    REMOVED = dz::String::constant("removed");
    REMOVED_FROM_STAGE = dz::String::constant("removedFromStage");
    RENDER = dz::String::constant("render");
    RESIZE = dz::String::constant("resize");
    SCROLL = dz::String::constant("scroll");
    SELECT = dz::String::constant("select");
    SOUND_COMPLETE = dz::String::constant("soundComplete");
    TAB_CHILDREN_CHANGE = dz::String::constant("tabChildrenChange");
    TAB_ENABLED_CHANGE = dz::String::constant("tabEnabledChange");
    TAB_INDEX_CHANGE = dz::String::constant("tabIndexChange");
    UNLOAD = dz::String::constant("unload");
}

// The phase is read from EventPhase::AT_TARGET at construction, so it is 1 only after
// EventPhase::boot has run; before that the static is still zero. The shadow fields behind the
// read-only properties start at false and 0 and are never synced with the real ones.
Event::Event(dz::String typeName, bool doesBubble, bool canCancel)
    : _type(typeName), _bubbles(doesBubble), _cancelable(canCancel), _eventPhase(EventPhase::AT_TARGET),
      dizIsCancelled(false), dizIsCancelledNow(false), bubbles(false), cancelable(false), eventPhase(0) {}

// Copies only the type and the two flags. The copy starts with no target or current target, no
// cancel flags, and the phase a fresh constructor gives.
Event* Event::clone() {
    return new Event(dizGetType(), dizGetBubbles(), dizGetCancelable());
}

bool Event::dizGetIsCancelled() {
    return dizIsCancelled;
}

bool Event::dizGetIsCancelledNow() {
    return dizIsCancelledNow;
}

// Plain store with no range check; dispatchers compare the value against EventPhase numbers.
void Event::dizSetPhase(int32_t phase) {
    _eventPhase = phase;
}

// Does nothing on a non-cancelable event. The Now flag makes EventDispatcher::dispatchEvent return
// before the next listener in the same list.
void Event::stopImmediatePropagation() {
    if (!_cancelable) return;
    dizIsCancelled = true;
    dizIsCancelledNow = true;
}

// Also ignored when the event is not cancelable. dispatchEvent does not check dizIsCancelled, so
// the remaining listeners of the current dispatcher still run.
void Event::stopPropagation() {
    if (_cancelable) dizIsCancelled = true;
}

bool Event::dizGetBubbles() {
    return _bubbles;
}

bool Event::dizGetCancelable() {
    return _cancelable;
}

dz::Value Event::dizGetCurrentTarget() {
    return _currentTarget;
}

// Returns the value just stored, so a write by name yields what was assigned.
dz::Value Event::dizSetCurrentTarget(dz::Value value) {
    return _currentTarget = value;
}

int32_t Event::dizGetEventPhase() {
    return _eventPhase;
}

dz::Value Event::dizGetTarget() {
    return _target;
}

// Same as the current-target setter: stores and returns the value.
dz::Value Event::dizSetTarget(dz::Value value) {
    return _target = value;
}

dz::String Event::dizGetType() {
    return _type;
}

// Prints only the common part: type, bubbles and cancelable inside brackets.
dz::String Event::toString() {
    return EventText("Event", this).finish();
}

} // namespace diz::events
