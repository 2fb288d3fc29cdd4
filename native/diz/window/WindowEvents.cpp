#include "window/WindowEvents.h"
#include "input/KeyCodes.h"
#include "input/KeyInput.h"
#include "input/PointerInput.h"
#include "window/SdlWindow.h"
#include "window/StageView.h"

namespace diz::window {

namespace {

using input::PointerAction;

void setActive(Run& run, bool active) {
    if (run.active == active) return;
    run.active = active;
    run.stage->deliver({.type = active ? stage::etActivate : stage::etDeactivate});
}

void windowChanged(const SDL_WindowEvent& event, Run& run) {
    switch (event.event) {
    // The stage keeps the size the program laid out for; the window only shows it at another scale.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        run.window->presenter().repaint();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        setActive(run, true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        // A finger lifted while the window had no focus would never be reported.
        input::endTouches(*run.stage);
        run.stage->deliverQueued();
        setActive(run, false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        run.window->presenter().repaint();
        run.stage->deliver({.type = stage::etRedraw});
        break;
    default:
        break;
    }
}

// The size of the window an event happened in. SDL names none for a button released while the
// pointer was away, which can only be the run's own window; without any, the stage's own size, shown
// unscaled.
SDL_Point areaOf(Uint32 windowId, const Run& run) {
    SDL_Point area = {run.stage->node().stageWidth(), run.stage->node().stageHeight()};
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window && run.window) window = run.window->handle();
    if (window) SDL_GetWindowSize(window, &area.x, &area.y);
    return area;
}

// The stage point drawn under a point of a window of that size.
nodes::Point stagePoint(const Run& run, SDL_Point area, double x, double y) {
    const nodes::StageNode& stage = run.stage->node();
    return stagePointAt(stage.stageWidth(), stage.stageHeight(), area.x, area.y, x, y);
}

// SDL's left, middle and right buttons as the record's button numbers; -1 for the others.
int32_t buttonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_MIDDLE:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    default:
        return -1;
    }
}

// SDL reports a finger also as a mouse and the mouse also as a finger, unless told not to (the window
// tells it); what still arrives synthesised is dropped, so no input arrives twice.
void mouseButton(const SDL_MouseButtonEvent& event, Run& run) {
    int32_t button = buttonOf(event.button);
    if (button < 0 || event.which == SDL_TOUCH_MOUSEID) return;
    auto action = event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
    const nodes::Point at = stagePoint(run, areaOf(event.windowID, run), event.x, event.y);
    input::sendMouse(*run.stage, action, at.x, at.y, button);
}

void mouseMoved(const SDL_MouseMotionEvent& event, Run& run) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const nodes::Point at = stagePoint(run, areaOf(event.windowID, run), event.x, event.y);
    input::sendMouse(*run.stage, PointerAction::Move, at.x, at.y);
}

void wheel(const SDL_MouseWheelEvent& event, Run& run) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    int32_t steps = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    input::sendWheel(*run.stage, steps);
}

// Finger positions come normalised to the window, bars included.
void finger(const SDL_TouchFingerEvent& event, Run& run) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    auto action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                  : event.type == SDL_FINGERUP ? PointerAction::Up
                                               : PointerAction::Move;
    const SDL_Point area = areaOf(event.windowID, run);
    const nodes::Point at = stagePoint(run, area, event.x * area.x, event.y * area.y);
    input::TouchKey key{input::TouchKey::Source::Finger, event.touchId, event.fingerId};
    input::sendTouch(*run.stage, action, key, at.x, at.y);
}

void key(const SDL_KeyboardEvent& event, Run& run) {
    SDL_Keycode sym = event.keysym.sym;
    input::sendKey(*run.stage, event.type == SDL_KEYDOWN, input::keyCodeOf(sym),
                   input::charCodeOf(sym, event.keysym.mod), input::keyFlagsOf(sym, event.keysym.mod), false);
}

} // namespace

void handleWindowEvent(const SDL_Event& event, Run& run) {
    if (!run.stage) return;
    switch (event.type) {
    case SDL_QUIT:
        run.sendQuit();
        return;
    case SDL_WINDOWEVENT:
        windowChanged(event.window, run);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouseButton(event.button, run);
        break;
    case SDL_MOUSEMOTION:
        mouseMoved(event.motion, run);
        break;
    case SDL_MOUSEWHEEL:
        wheel(event.wheel, run);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(event.tfinger, run);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(event.key, run);
        break;
    case SDL_TEXTINPUT:
        input::sendText(*run.stage, event.text.text);
        break;
    default:
        return;
    }
    run.afterHandler();
}

} // namespace diz::window
