/*
 * Stores listeners per event type in a map of lists, created on the first add, and delivers an
 * event by calling each matching listener in registration order. Every listener is wrapped in a
 * Listener record held through a WeakRef, so a weakly held record can vanish; dispatch drops such
 * entries as it meets them. An event's target and current target default to the dispatcher's
 * target object, which is the dispatcher itself unless another was given. hasEventListener,
 * willTrigger and removeEventListener each look at just one type's list.
 */
#include "diz/events/EventDispatcher.h"
#include "diz/events/Event.h"
#include "diz/events/EventPhase.h"
#include "diz/events/IOErrorEvent.h"
#include "diz/events/Listener.h"
#include "dizrt/Thrown.h"

namespace diz::events {

DZ_MEMBERS(EventDispatcher){
    DZ_FIELD(EventDispatcher, dizEventMap),       DZ_FIELD(EventDispatcher, dizTarget),
    DZ_METHOD(EventDispatcher, addEventListener), DZ_METHOD(EventDispatcher, DispatchCompleteEvent),
    DZ_METHOD(EventDispatcher, dispatchEvent),    DZ_METHOD(EventDispatcher, DispatchIOErrorEvent),
    DZ_METHOD(EventDispatcher, hasEventListener), DZ_METHOD(EventDispatcher, removeEventListener),
    DZ_METHOD(EventDispatcher, willTrigger),      DZ_METHOD(EventDispatcher, toString),
};
DZ_DEFINE_CLASS(EventDispatcher, "diz.events.EventDispatcher", nullptr, nullptr, IEventDispatcher*);

// Falling back to this lets targetObject cast the target back to the dispatcher's own dz::Object.
EventDispatcher::EventDispatcher(IEventDispatcher* target) : dizEventMap(nullptr), dizTarget(target) {
    if (!dizTarget) dizTarget = this;
}

namespace {

// Records are plain listeners in practice; checking the class record first spares a dynamic cast
// on every listener call.
Listener* asListener(const dz::Value& value) {
    // Empty values and objects of other classes give null, which callers treat as a reclaimed
    // entry.
    dz::Object* object = value.object();
    if (object && object->classInfo() == &Listener::info) return static_cast<Listener*>(object);
    return dynamic_cast<Listener*>(object);
}

} // namespace

// Null when the target is not also a dz::Object; dispatchEvent then leaves the event's target as
// that null value.
dz::Value EventDispatcher::targetObject() {
    return dz::Value(dynamic_cast<dz::Object*>(dizTarget));
}

// Null before any add and for a type never added; a list that has been emptied is still returned.
EventDispatcher::ListenerList* EventDispatcher::listenersOf(const dz::String& type) {
    if (!dizEventMap) return nullptr;
    ListenerList** list = dizEventMap->find(type);
    return list ? *list : nullptr;
}

// Duplicates are not detected: adding the same function twice makes two entries and two calls per
// dispatch. The priority is stored in the record, but the list stays in insertion order.
void EventDispatcher::addEventListener(dz::String type, dz::Value listener, bool useCapture, int32_t priority,
                                       bool useWeakReference) {
    if (!dizEventMap) dizEventMap = new EventMap();
    ListenerList* list = listenersOf(type);
    if (!list) {
        list = new ListenerList();
        dizEventMap->set(type, list);
    }
    auto* record = new Listener(listener, useCapture, priority);
    // The Opt is marked as set, so WeakRef receives the caller's weak flag explicitly, false
    // included.
    list->items.push_back(new utils::WeakRef(dz::Value(record), dz::Opt<bool>{true, useWeakReference}));
}

void EventDispatcher::DispatchCompleteEvent() {
    // A plain non-bubbling, non-cancelable complete event; dispatchEvent fills in its target.
    dispatchEvent(new Event(Event::COMPLETE, false, false));
}

// Walks the live list in place: the step count is fixed at the start, so listeners added during the
// dispatch run only when removals have pulled them into range, and a removal never skips a neighbour.
bool EventDispatcher::dispatchEvent(Event* event) {
    // Returns false before checking the event when nothing has ever been added.
    if (!dizEventMap) return false;
    if (!event) dz::throwString("dispatchEvent : null event");
    // Only empty slots are filled, so a target set earlier in a propagation chain is kept.
    if (event->dizGetTarget().isNull()) event->dizSetTarget(targetObject());
    if (event->dizGetCurrentTarget().isNull()) event->dizSetCurrentTarget(targetObject());
    ListenerList* list = listenersOf(event->dizGetType());
    if (!list) return false;
    // A listener runs only when its capture flag equals whether the event is capturing; the
    // at-target and bubbling phases both count as not capturing.
    bool capturing = event->dizGetEventPhase() == EventPhase::CAPTURING_PHASE;
    auto& holders = list->items;
    size_t steps = holders.size();
    size_t p = 0;
    for (size_t step = 0; step < steps && p < holders.size(); ++step) {
        utils::WeakRef* holder = holders[p];
        Listener* record = holder ? asListener(holder->get()) : nullptr;
        if (!record) {
            // Erasing does not advance p, because the next entry shifts into p, but the erase
            // still uses up one step.
            holders.erase(holders.begin() + static_cast<std::ptrdiff_t>(p));
            continue;
        }
        if (record->mUseCapture == capturing) {
            record->dispatchEvent(event);
            // stopImmediatePropagation on a cancelable event ends the walk here; stopPropagation
            // does not.
            if (event->dizGetIsCancelledNow()) return true;
        }
        // Advance only when the handled entry is still at p. Example: for [A, B, C], if A removes
        // itself, B moves to index 0 and the check sees a different holder, so p stays 0 and the
        // next step runs B.
        if (p >= holders.size() || holders[p] == holder) ++p;
    }
    return true;
}

void EventDispatcher::DispatchIOErrorEvent() {
    dispatchEvent(new IOErrorEvent(IOErrorEvent::IO_ERROR));
}

// True only while the type's list has at least one entry, reclaimed weak ones included.
bool EventDispatcher::hasEventListener(dz::String type) {
    ListenerList* list = listenersOf(type);
    return list && list->length() > 0;
}

// Reclaimed weak entries never match and stay where they are; only a dispatch drops them.
void EventDispatcher::removeEventListener(dz::String type, dz::Value listener, bool useCapture) {
    ListenerList* list = listenersOf(type);
    if (!list) return;
    auto& holders = list->items;
    // Only the first entry matching both the handler and the capture flag is removed, so one call
    // undoes one of several duplicate adds.
    for (size_t i = 0; i < holders.size(); ++i) {
        Listener* record = holders[i] ? asListener(holders[i]->get()) : nullptr;
        if (record && record->Is(listener, useCapture)) {
            holders.erase(holders.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

// True whenever a list exists for the type, even one emptied by removals; lists are never deleted
// from the map.
bool EventDispatcher::willTrigger(dz::String type) {
    return listenersOf(type) != nullptr;
}

// Uses the class record's dotted name, giving for example [object diz.events.EventDispatcher]; a
// missing record gives [object Object].
dz::String EventDispatcher::toString() {
    const dz::ClassInfo* info = classInfo();
    return dz::String("[object ") + dz::String(info ? info->dottedName : "Object") + "]";
}

} // namespace diz::events
