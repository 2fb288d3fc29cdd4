// The pointer half of the stage's input: mouse and touch records become mouse and touch events on the
// object the native hit test named, with out, over and roll events when a pointer's object changes,
// and clicks made from presses and releases.
#include "diz/Timer.h"
#include "diz/display/Stage.h"
#include "diz/display/TargetChain.h"
#include "diz/display/TouchInfo.h"
#include "diz/events/MouseEvent.h"
#include "diz/events/TouchEvent.h"
#include "diz/geom/Point.h"

namespace diz::display {

namespace {

using events::MouseEvent;
using events::TouchEvent;
using Record = NativeStageEvent;

constexpr int32_t primaryTouch = 0x8000;
constexpr int32_t lastButton = 2;
constexpr int32_t wheelUpButton = 3;
constexpr double doubleClickSeconds = 0.25;

// An element of one of the stage's name lists; a list shortened by a write by name gives null.
dz::String nameAt(dz::StringArray* names, size_t i) {
    return names && i < names->items.size() ? names->items[i] : dz::String();
}

// The record's position in the target's coordinates, or the stage position without a target. The
// point lives on the machine stack: the events copy what they need from it.
void localPoint(geom::Point& point, dz::Object* record, DisplayObject* target) {
    point.x = Record::floatField(record, "x");
    point.y = Record::floatField(record, "y");
    if (target) dz::call(DisplayObject::diz_display_object_global_to_local, {target->dizHandle, &point});
}

void dragTo(Stage& stage, dz::Object* record) {
    if (!stage.dizDragObject) return;
    geom::Point at(Record::floatField(record, "x"), Record::floatField(record, "y"));
    stage.dizDrag(&at);
}

// Out, over, roll-out and roll-over for a pointer whose innermost object may have changed; true when
// it did not. The previous chain is the touch's own, or the mouse's for a mouse event or a touch
// nobody began.
bool checkInOuts(Stage& stage, MouseEvent* event, const TargetChain& chain, TouchInfo* info) {
    Stage::ObjectList* previous = info ? info->touchOverObjects : stage.dizMouseOverObjects;
    dz::StringArray* names = info ? Stage::dizTouchChanges : Stage::dizMouseChanges;
    InteractiveObject* now = chain.target();
    InteractiveObject* old = previous && !previous->items.empty() ? previous->items.back() : nullptr;
    if (now == old) return true;
    if (old) old->dizFireEvent(event->dizCreateSimilar(nameAt(names, 0), now, old));
    if (now) now->dizFireEvent(event->dizCreateSimilar(nameAt(names, 1), old, nullptr));
    size_t common = previous ? commonLength(chain, previous->items) : 0;
    MouseEvent* rollOut = event->dizCreateSimilar(nameAt(names, 2), now, old);
    // Listeners may rewrite the previous list as it is walked; each step rechecks its length.
    for (size_t i = previous ? previous->items.size() : 0; i-- > common;)
        if (i < previous->items.size() && previous->items[i]) previous->items[i]->dispatchEvent(rollOut);
    MouseEvent* rollOver = event->dizCreateSimilar(nameAt(names, 3), old, nullptr);
    for (size_t i = chain.size(); i-- > common;)
        chain[i]->dispatchEvent(rollOver);
    if (info)
        info->touchOverObjects = chain.toList();
    else
        stage.dizMouseOverObjects = chain.toList();
    return false;
}

} // namespace

bool Stage::dizCheckInOuts(events::MouseEvent* event, ObjectList* chain, TouchInfo* touchInfo) {
    TargetChain given;
    TargetChain::ofList(chain, given);
    return event ? checkInOuts(*this, event, given, touchInfo) : true;
}

void Stage::dizOnMouse(dz::Object* record, dz::String type, bool fromMouse) {
    int32_t button = fromMouse ? Record::intField(record, "value") : 0;
    // A negative button names no element of the name lists or of dizLastDown.
    if (button < 0) return;
    bool press = type == MouseEvent::MOUSE_DOWN, release = type == MouseEvent::MOUSE_UP;
    if (press && button > lastButton) return;
    dz::String eventType = type;
    int32_t delta = 0;
    if (press) {
        eventType = nameAt(sDownEvents, button);
    } else if (release && button > lastButton) {
        eventType = MouseEvent::MOUSE_WHEEL;
        delta = button == wheelUpButton ? -1 : 1;
    } else if (release) {
        eventType = nameAt(sUpEvents, button);
    }

    dragTo(*this, record);
    TargetChain chain;
    TargetChain::ofRecord(*this, record, chain);
    InteractiveObject* target = chain.target();
    geom::Point local;
    localPoint(local, record, target);
    MouseEvent* event = MouseEvent::dizCreate(eventType, record, &local, target);
    event->delta = delta;
    if (fromMouse) checkInOuts(*this, event, chain, nullptr);
    if (target) target->dizFireEvent(event);

    if (!press && !release) return;
    InteractiveObject* pressed = target ? target : this;
    auto& lastDown = dizLastDown ? dizLastDown->items : (dizLastDown = new ObjectList())->items;
    if (press) {
        if (lastDown.size() <= size_t(button)) lastDown.resize(button + 1);
        lastDown[button] = pressed;
        return;
    }
    if (button > lastButton) return;
    if (size_t(button) < lastDown.size() && lastDown[button] == pressed) {
        pressed->dizFireEvent(MouseEvent::dizCreate(nameAt(sClickEvents, button), record, &local, pressed));
        if (button == 0 && pressed->doubleClickEnabled) {
            double now = Timer::stamp();
            if (now - dizLastClickTime < doubleClickSeconds)
                pressed->dizFireEvent(
                    MouseEvent::dizCreate(MouseEvent::DOUBLE_CLICK, record, &local, pressed));
            dizLastClickTime = now;
        }
    }
    // Listeners of the click may have replaced the list.
    if (dizLastDown && size_t(button) < dizLastDown->items.size()) dizLastDown->items[button] = nullptr;
}

void Stage::dizOnTouch(dz::Object* record, dz::String type, TouchInfo* touchInfo) {
    TargetChain chain;
    TargetChain::ofRecord(*this, record, chain);
    InteractiveObject* target = chain.target();
    geom::Point local;
    localPoint(local, record, target);
    TouchEvent* event = TouchEvent::dizCreate(type, record, &local, target);
    event->touchPointID = Record::intField(record, "value");
    event->isPrimaryTouchPoint = (Record::intField(record, "flags") & primaryTouch) != 0;
    checkInOuts(*this, event, chain, touchInfo);
    if (!target) return;
    target->dizFireEvent(event);
    if (!event->isPrimaryTouchPoint || !(type == TouchEvent::TOUCH_MOVE)) return;
    dragTo(*this, record);
    target->dizFireEvent(MouseEvent::dizCreate(MouseEvent::MOUSE_MOVE, record, &local, target));
}

} // namespace diz::display
