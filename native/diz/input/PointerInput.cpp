/*
 * Turns mouse, touch and wheel input into stage records. Each point is hit-tested to the id of the
 * object under it, or 0. Touches are tracked per key in the stage's TouchTable. The shared pointer
 * position follows the mouse and the primary touch. The send functions deliver the record; then,
 * for a left press or a primary touch begin, Focus may move the keyboard focus.
 */
#include "input/PointerInput.h"
#include "input/Focus.h"
#include "input/InputState.h"
#include "nodes/HitTest.h"
#include "nodes/Pointer.h"
#include <cmath>

namespace diz::input {

using stage::StageEvent;

namespace {

constexpr TouchKey mouseKey{TouchKey::Source::Mouse};
// The record's button numbers of the two wheel directions.
constexpr int32_t wheelTowardUser = 3;
constexpr int32_t wheelAwayFromUser = 4;

// A point that is not a number, or not finite, is over no object.
int32_t objectAt(stage::StageHost& host, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0;
    nodes::Node* hit = nodes::objectUnderPoint(host.node(), x, y);
    return hit ? hit->id() : 0;
}

StageEvent at(stage::StageHost& host, int32_t type, double x, double y) {
    return StageEvent{.type = type, .x = x, .y = y, .id = objectAt(host, x, y)};
}

int32_t touchType(PointerAction action) {
    switch (action) {
    case PointerAction::Down:
        return stage::etTouchBegin;
    case PointerAction::Move:
        return stage::etTouchMove;
    case PointerAction::Up:
        break;
    }
    // Up, and any value outside the three, maps to touch end.
    return stage::etTouchEnd;
}

StageEvent touchRecord(stage::StageHost& host, int32_t type, const TouchTable::Touch& touch) {
    // Only the primary touch moves the shared pointer position, which sendWheel reads later.
    if (touch.primary) nodes::pointerPosition() = {touch.x, touch.y};
    StageEvent event = at(host, type, touch.x, touch.y);
    // A touch carried beyond the stage stays with the stage, so its moves and its release still arrive;
    // a point that is no number stays over nothing.
    if (event.id == 0 && type != stage::etTouchBegin && std::isfinite(touch.x) && std::isfinite(touch.y))
        event.id = host.node().id();
    event.value = touch.id;
    event.flags = touch.primary ? stage::efPrimaryTouch : 0;
    return event;
}

std::optional<StageEvent> touchOf(stage::StageHost& host, PointerAction action, const TouchKey& key, double x,
                                  double y, std::optional<bool> primary) {
    TouchTable& touches = inputOf(host).touches;
    const TouchTable::Touch* touch = nullptr;
    // end hands the touch back by value, so it is held here while the record is built.
    std::optional<TouchTable::Touch> ended;
    if (action == PointerAction::Down)
        touch = touches.begin(key, x, y, primary);
    else if (action == PointerAction::Move)
        touch = touches.move(key, x, y);
    else if ((ended = touches.end(key, x, y)))
        touch = &*ended;
    // There is no record when the table gives no touch for this key and action.
    if (!touch) return std::nullopt;
    return touchRecord(host, touchType(action), *touch);
}

void deliverAndFocus(stage::StageHost& host, const std::optional<StageEvent>& event, bool press) {
    if (!event) return;
    host.deliver(*event);
    if (press) focusOnPress(host, event->id, event->x, event->y);
}

} // namespace

std::optional<StageEvent> mouseEvent(stage::StageHost& host, PointerAction action, double x, double y,
                                     int32_t button) {
    // Every mouse event moves the shared pointer position, whether or not it becomes a touch.
    nodes::pointerPosition() = {x, y};
    auto& mouse = host.mouse;
    bool left = button == 0;
    // Only button 0 counts as the left button for the efLeftDown flag.
    if (action == PointerAction::Down && left) mouse.leftHeld = true;
    if (action == PointerAction::Up && left) mouse.leftHeld = false;

    // In multitouch mode a left press starts routing the mouse as a touch. From then on, left
    // presses, left releases and all moves become touch records under mouseKey, while other
    // buttons still give mouse records.
    if (action == PointerAction::Down && left && host.multitouchActive) mouse.touching = true;
    if (mouse.touching && (left || action == PointerAction::Move)) {
        if (action == PointerAction::Up) mouse.touching = false;
        std::optional<StageEvent> event = touchOf(host, action, mouseKey, x, y, std::nullopt);
        // If the table has no touch for the mouse, routing stops and nothing is delivered.
        if (!event) mouse.touching = false;
        if (event && mouse.leftHeld) event->flags |= stage::efLeftDown;
        return event;
    }

    int32_t type = action == PointerAction::Down ? stage::etMouseDown
                   : action == PointerAction::Up ? stage::etMouseUp
                                                 : stage::etMouseMove;
    StageEvent event = at(host, type, x, y);
    // Moves carry 0; presses and releases carry the button number.
    event.value = action == PointerAction::Move ? 0 : button;
    event.flags = mouse.leftHeld ? stage::efLeftDown : 0;
    return event;
}

std::optional<StageEvent> touchEvent(stage::StageHost& host, PointerAction action, const TouchKey& key,
                                     double x, double y, std::optional<bool> primary) {
    return touchOf(host, action, key, x, y, primary);
}

void sendMouse(stage::StageHost& host, PointerAction action, double x, double y, int32_t button) {
    // Only a left press moves the focus, even when it was turned into a touch begin.
    bool press = action == PointerAction::Down && button == 0;
    deliverAndFocus(host, mouseEvent(host, action, x, y, button), press);
}

void sendTouch(stage::StageHost& host, PointerAction action, const TouchKey& key, double x, double y,
               std::optional<bool> primary) {
    std::optional<StageEvent> event = touchEvent(host, action, key, x, y, primary);
    // Only the begin of a primary touch moves the focus.
    bool press = event && event->type == stage::etTouchBegin && (event->flags & stage::efPrimaryTouch);
    deliverAndFocus(host, event, press);
}

void sendWheel(stage::StageHost& host, int32_t steps) {
    if (steps == 0) return;
    nodes::Point pointer = nodes::pointerPosition();
    // A wheel turn goes out as one mouse-up record at the last pointer position, with button 3 or
    // 4 by direction. Steps of 3 and of 1 give the same record.
    StageEvent event = at(host, stage::etMouseUp, pointer.x, pointer.y);
    event.value = steps > 0 ? wheelAwayFromUser : wheelTowardUser;
    event.flags = host.mouse.leftHeld ? stage::efLeftDown : 0;
    host.deliver(event);
}

void endTouches(stage::StageHost& host) {
    host.mouse.touching = false;
    // The end records are queued, not delivered, so the caller must deliver the queue. Mouse touch
    // routing is dropped along with them.
    for (const TouchTable::Touch& touch : inputOf(host).touches.endAll())
        host.queue(touchRecord(host, stage::etTouchEnd, touch));
}

void setTouchMode(stage::StageHost& host, bool on) {
    // Switching modes ends every open touch first, so no touch outlives the mode it began in.
    if (host.multitouchActive == on) return;
    endTouches(host);
    host.multitouchActive = on;
}

} // namespace diz::input
