// The half of the display object that places it in the tree and carries events through it.
#include "diz/display/DisplayObject.h"
#include "diz/display/DisplayObjectContainer.h"
#include "diz/display/InteractiveStack.h"
#include "diz/display/Stage.h"
#include "diz/events/Event.h"
#include "diz/events/EventPhase.h"
#include "diz/geom/Point.h"
#include "diz/geom/RequireArgument.h"

namespace diz::display {

using events::Event;
using events::EventPhase;

// Returns the argument in every case. With the same parent nothing happens and no event fires.
// Otherwise the old parent first drops this child from its list, then one of three cases runs:
// from no parent, the pointer is set before the stage is asked, so added-to-stage reflects the new
// place; to no parent, the stage is read before the pointer is cleared; from one parent to
// another, only the pointer changes and no event fires.
DisplayObjectContainer* DisplayObject::dizSetParent(DisplayObjectContainer* parent) {
    if (parent == dizParent) return parent;
    if (dizParent) dizParent->dizRemoveChildFromArray(this);
    if (!dizParent) {
        dizParent = parent;
        dizOnAdded(this, dizGetStage() != nullptr);
    } else if (!parent) {
        bool wasOnStage = dizGetStage() != nullptr;
        dizParent = nullptr;
        dizOnRemoved(this, wasOnStage);
    } else {
        dizParent = parent;
    }
    return parent;
}

namespace {

// Each notice is a fresh event whose target is the moved object, dispatched on the receiver alone
// rather than through dizFireEvent, so ancestors do not hear it from here.
void notify(DisplayObject* receiver, DisplayObject* object, const dz::String& type, bool bubbles) {
    auto* event = new Event(type, bubbles, false);
    event->dizSetTarget(object);
    receiver->dispatchEvent(event);
}

} // namespace

void DisplayObject::dizOnAdded(DisplayObject* object, bool onStage) {
    // ADDED, which bubbles, goes out only when the receiver is the moved object itself;
    // ADDED_TO_STAGE, which does not bubble, goes out for any object whenever onStage holds.
    // dizOnRemoved mirrors this.
    if (object == this) notify(this, object, Event::ADDED, true);
    if (onStage) notify(this, object, Event::ADDED_TO_STAGE, false);
}

void DisplayObject::dizOnRemoved(DisplayObject* object, bool wasOnStage) {
    if (object == this) notify(this, object, Event::REMOVED, true);
    if (wasOnStage) notify(this, object, Event::REMOVED_FROM_STAGE, false);
}

namespace {

// Delivers the event to each stop in turn, in the given direction; false when a stop ended the walk.
template <bool RootFirst> bool deliver(const InteractiveStack& stack, Event* event) {
    for (size_t i = 0; i < stack.size(); ++i) {
        // RootFirst reverses the index: with three stops, i = 0, 1, 2 reads slots 2, 1, 0, so the
        // farthest ancestor hears first, as capture needs.
        InteractiveObject* stop = stack[RootFirst ? stack.size() - 1 - i : i];
        event->dizSetCurrentTarget(dz::Value(static_cast<dz::Object*>(stop)));
        stop->dispatchEvent(event);
        // Cancellation ends the walk at once; the stops after it hear nothing, and the caller
        // skips the later phases.
        if (event->dizGetIsCancelled()) return false;
    }
    return true;
}

} // namespace

// The ancestors are collected as dizGetInteractiveObjectStack lists them, nearest first, once before
// any listener runs, so listeners that rearrange the tree do not change who hears the event.
void DisplayObject::dizFireEvent(Event* event) {
    InteractiveStack stack;
    // Only interactive ancestors become stops; this object itself is never on the stack, since it
    // hears the AT_TARGET phase separately.
    for (DisplayObject* p = dizParent; p; p = p->dizParent)
        if (InteractiveObject* stop = p->dizAsInteractiveObject()) stack.push(stop);
    // With no interactive ancestor the capture phase is skipped entirely.
    if (stack.size() > 0) {
        event->dizSetPhase(EventPhase::CAPTURING_PHASE);
        if (!deliver<true>(stack, event)) return;
    }
    event->dizSetPhase(EventPhase::AT_TARGET);
    event->dizSetCurrentTarget(dz::Value(static_cast<dz::Object*>(this)));
    dispatchEvent(event);
    // A cancelled event or one that does not bubble ends at the target.
    if (event->dizGetIsCancelled() || !event->dizGetBubbles()) return;
    event->dizSetPhase(EventPhase::BUBBLING_PHASE);
    // Bubbling walks the same stack nearest first, so the parent hears it before the root.
    deliver<false>(stack, event);
}

void DisplayObject::dizGetInteractiveObjectStack(dz::Array<InteractiveObject*>* stack) {
    auto& stops = geom::requireArgument(stack, "DisplayObject.dizGetInteractiveObjectStack");
    // Each object adds itself before it recurses into its parent, so the array runs from this
    // object up to the root.
    if (InteractiveObject* self = dizAsInteractiveObject()) stops.items.push_back(self);
    if (dizParent) dizParent->dizGetInteractiveObjectStack(stack);
}

void DisplayObject::dizBroadcast(Event* event) {
    dispatchEvent(event);
}

DisplayObject* DisplayObject::dizFindByID(int32_t id) {
    return id == dizID ? this : nullptr;
}

void DisplayObject::dizGetObjectsUnderPoint(geom::Point* point, dz::Array<DisplayObject*>* list) {
    geom::Point& at = geom::requireArgument(point, "DisplayObject.dizGetObjectsUnderPoint");
    // Only this object is tested and appended; containers override the method to reach their
    // children.
    if (dz::toBool(dz::call(diz_display_object_hit_test_point, {dizHandle, at.x, at.y, true, false})))
        list->items.push_back(this);
}

Stage* DisplayObject::dizGetStage() {
    // An object with no parent yields null, so a detached subtree has no stage.
    return dizParent ? dizParent->dizGetStage() : nullptr;
}

} // namespace diz::display
