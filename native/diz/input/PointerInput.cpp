#include "input/PointerInput.h"
#include "nodes/HitTest.h"
#include "nodes/Pointer.h"

namespace diz::input {

using stage::StageEvent;

namespace {

StageEvent at(stage::StageHost& host, int32_t type, double x, double y) {
    nodes::Node* hit = nodes::objectUnderPoint(host.node(), x, y);
    return StageEvent{.type = type, .x = x, .y = y, .id = hit ? hit->id() : 0};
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
    return stage::etTouchEnd;
}

} // namespace

StageEvent mouseEvent(stage::StageHost& host, PointerAction action, double x, double y, int32_t button) {
    nodes::pointerPosition() = {x, y};
    auto& mouse = host.mouse;
    bool left = button == 0;
    if (action == PointerAction::Down && left) mouse.leftHeld = true;
    if (action == PointerAction::Up && left) mouse.leftHeld = false;

    if (action == PointerAction::Down && left && host.multitouchActive) mouse.touching = true;
    if (mouse.touching && (left || action == PointerAction::Move)) {
        StageEvent event = at(host, touchType(action), x, y);
        event.flags = stage::efPrimaryTouch | (mouse.leftHeld ? stage::efLeftDown : 0);
        if (action == PointerAction::Up) mouse.touching = false;
        return event;
    }

    int32_t type = action == PointerAction::Down ? stage::etMouseDown
                   : action == PointerAction::Up ? stage::etMouseUp
                                                 : stage::etMouseMove;
    StageEvent event = at(host, type, x, y);
    event.value = action == PointerAction::Move ? 0 : button;
    event.flags = mouse.leftHeld ? stage::efLeftDown : 0;
    return event;
}

StageEvent touchEvent(stage::StageHost& host, PointerAction action, int32_t touchId, double x, double y,
                      bool primary) {
    if (primary) nodes::pointerPosition() = {x, y};
    StageEvent event = at(host, touchType(action), x, y);
    event.value = touchId;
    event.flags = primary ? stage::efPrimaryTouch : 0;
    return event;
}

StageEvent keyEvent(stage::StageHost& host, bool down, int32_t keyCode, int32_t charCode) {
    return StageEvent{.type = down ? stage::etKeyDown : stage::etKeyUp,
                      .value = keyCode,
                      .id = host.focusId,
                      .code = charCode};
}

} // namespace diz::input
