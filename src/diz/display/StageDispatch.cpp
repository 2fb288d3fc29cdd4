/*
 * Turns each native stage record into stage work according to its "type" code. Key, pointer and
 * touch records go to the input handlers, while the others resize, poll timers, render, quit or
 * broadcast focus and activation events. Touch records also keep the stage's per-touch table: an
 * entry is created at begin and dropped at end, and a primary touch doubles as a mouse press or
 * release. Every record, known or not, ends by recomputing the next wake-up time and handing it to
 * the native stage.
 */
#include "diz/display/NativeStageEvent.h"
#include "diz/display/Stage.h"
#include "diz/display/TouchInfo.h"
#include "diz/events/Event.h"
#include "diz/events/KeyboardEvent.h"
#include "diz/events/MouseEvent.h"
#include "diz/events/TouchEvent.h"

namespace diz::display {

namespace {

// The record's "type" codes.
enum Code : int32_t {
    // Codes 13 and 18 are not listed; they and any other unknown code reach the default case and
    // only refresh the wake-up time.
    KeyDown = 1,
    Char = 2,
    KeyUp = 3,
    MouseMove = 4,
    MouseDown = 5,
    MouseClick = 6,
    MouseUp = 7,
    Resize = 8,
    Poll = 9,
    Quit = 10,
    Focus = 11,
    ShouldRotate = 12,
    Redraw = 14,
    TouchBegin = 15,
    TouchMove = 16,
    TouchEnd = 17,
    Change = 19,
    Activate = 20,
    Deactivate = 21,
    GotInputFocus = 22,
    LostInputFocus = 23,
};

constexpr int32_t primaryTouch = 0x8000;

bool isPrimaryTouch(dz::Object* record) {
    return (NativeStageEvent::intField(record, "flags") & primaryTouch) != 0;
}

} // namespace

// The returned wake-up time is dropped here, since dizUpdateNextWake has already sent it to the
// native stage.
void Stage::dizProcessStageEvent(dz::Object* record) {
    dizDoProcessStageEvent(record);
}

// The handler catches nothing: a value thrown on the way leaves before the wake-up time is passed on.
double Stage::dizDoProcessStageEvent(dz::Object* record) {
    using Record = NativeStageEvent;
    using events::KeyboardEvent;
    using events::MouseEvent;
    using events::TouchEvent;
    switch (Record::intField(record, "type")) {
    case KeyDown:
        dizOnKey(record, KeyboardEvent::KEY_DOWN);
        break;
    // Character records do not become keyboard events; they go to the onKey callback, when one is
    // set, as code, down, char and flags.
    case Char:
        if (onKey)
            dz::call(dz::Value(onKey), {Record::field(record, "code"), Record::field(record, "down"),
                                        Record::field(record, "char"), Record::field(record, "flags")});
        break;
    case KeyUp:
        dizOnKey(record, KeyboardEvent::KEY_UP);
        break;
    case MouseMove:
        dizOnMouse(record, MouseEvent::MOUSE_MOVE, true);
        break;
    case MouseDown:
        dizOnMouse(record, MouseEvent::MOUSE_DOWN, true);
        break;
    case MouseClick:
        dizOnMouse(record, MouseEvent::CLICK, true);
        break;
    case MouseUp:
        dizOnMouse(record, MouseEvent::MOUSE_UP, true);
        break;
    case Resize:
        dizOnResize(Record::floatField(record, "x"), Record::floatField(record, "y"));
        // A resize redraws at once with no enter-frame event, unless a render-request callback is
        // set.
        if (!renderRequest) dizRender(false);
        break;
    case Poll:
        dizPollTimers();
        break;
    case Quit:
        if (onQuit) dz::call(dz::Value(onQuit));
        break;
    case Focus:
        dizOnFocus(record);
        break;
    case ShouldRotate:
        // Result 2 on the record answers yes; shouldRotateInterface is called without a null check
        // and answers true only for portrait.
        if (dz::toBool(dz::call(dz::Value(shouldRotateInterface), {Record::field(record, "value")})))
            Record::setResult(record, 2);
        break;
    case Redraw:
        dizRender(true);
        break;
    case TouchBegin: {
        // Each begin stores a fresh TouchInfo under the touch id, which later move and end records
        // look up.
        auto* info = new TouchInfo();
        touches().set(Record::intField(record, "value"), info);
        dizOnTouch(record, TouchEvent::TOUCH_BEGIN, info);
        // A primary touch also acts as a mouse press on button 0; fromMouse is false, so the
        // mouse's over and out chain is not updated.
        if (isPrimaryTouch(record)) dizOnMouse(record, MouseEvent::MOUSE_DOWN, false);
        break;
    }
    case TouchMove: {
        TouchInfo** info = touches().find(Record::intField(record, "value"));
        // A move for an id that was never begun passes null, so its in/out check falls back to the
        // mouse's chain.
        dizOnTouch(record, TouchEvent::TOUCH_MOVE, info ? *info : nullptr);
        break;
    }
    case TouchEnd: {
        int32_t id = Record::intField(record, "value");
        TouchInfo** found = touches().find(id);
        TouchInfo* info = found ? *found : nullptr;
        dizOnTouch(record, TouchEvent::TOUCH_END, info);
        // The entry is removed only after the end event, so its listeners still run against the
        // touch's own chain.
        touches().remove(id);
        if (isPrimaryTouch(record)) dizOnMouse(record, MouseEvent::MOUSE_UP, false);
        break;
    }
    case Change:
        dizOnChange(record);
        break;
    case Activate:
        dizSetActive(true);
        break;
    case Deactivate:
        dizSetActive(false);
        break;
    case GotInputFocus:
        dizBroadcast(new events::Event(events::Event::GOT_INPUT_FOCUS));
        break;
    case LostInputFocus:
        dizBroadcast(new events::Event(events::Event::LOST_INPUT_FOCUS));
        break;
    default:
        break;
    }
    return dizUpdateNextWake();
}

// The new size is the native stage's to tell, through stageWidth and stageHeight.
void Stage::dizOnResize(double width, double height) {
    dizBroadcast(new events::Event(events::Event::RESIZE));
}

} // namespace diz::display
