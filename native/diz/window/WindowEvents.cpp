#include "window/WindowEvents.h"
#include "input/PointerInput.h"
#include "window/SdlWindow.h"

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
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        run.stage->node().resize(event.data1, event.data2);
        run.stage->deliver({.type = stage::etResize, .x = double(event.data1), .y = double(event.data2)});
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        setActive(run, true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        setActive(run, false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        run.window->refresh();
        run.stage->deliver({.type = stage::etRedraw});
        break;
    default:
        break;
    }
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

void mouseButton(const SDL_MouseButtonEvent& event, Run& run) {
    int32_t button = buttonOf(event.button);
    if (button < 0) return;
    auto action = event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
    run.stage->deliver(input::mouseEvent(*run.stage, action, event.x, event.y, button));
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
        run.stage->deliver(
            input::mouseEvent(*run.stage, PointerAction::Move, event.motion.x, event.motion.y));
        break;
    default:
        return;
    }
    run.afterHandler();
}

} // namespace diz::window
