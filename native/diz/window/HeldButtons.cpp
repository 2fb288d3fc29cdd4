#include "window/HeldButtons.h"
#include <SDL_syswm.h>

namespace diz::window {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

// X's numbers for SDL's buttons: the same for the first three; the two extra ones come after the
// wheel's four.
unsigned int xButtonOf(int sdlButton) {
    return sdlButton <= SDL_BUTTON_RIGHT ? sdlButton : sdlButton + 4;
}

// A release as the server would send it, put first in the queue that SDL reads.
void putBackRelease(Display* display, Window window, int sdlButton, int x, int y) {
    XEvent event{};
    XButtonEvent& release = event.xbutton;
    release.type = ButtonRelease;
    release.display = display;
    release.window = window;
    release.root = DefaultRootWindow(display);
    release.time = CurrentTime;
    release.x = x;
    release.y = y;
    release.same_screen = True;
    release.button = xButtonOf(sdlButton);
    XPutBackEvent(display, &event);
}

#endif

void releaseButtonsLetGoElsewhere(SDL_Window* window) {
    int x = 0, y = 0;
    const Uint32 counted = SDL_GetMouseState(&x, &y);
    if (!counted) return;
    const Uint32 stale = counted & ~SDL_GetGlobalMouseState(nullptr, nullptr);
    if (!stale) return;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    for (int button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button)
        if (stale & SDL_BUTTON(button))
            putBackRelease(info.info.x11.display, info.info.x11.window, button, x, y);
#endif
}

// Called as SDL queues each event, while it is still reading the window system's: a press read after
// the window came back is then read after the release put back for it. Restored and shown come from one
// X event, so a release may be put back twice; SDL drops the second as no change.
int onWindowReturn(void* window, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 0;
    switch (event->window.event) {
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (SDL_GetWindowID(static_cast<SDL_Window*>(window)) == event->window.windowID)
            releaseButtonsLetGoElsewhere(static_cast<SDL_Window*>(window));
        break;
    default:
        break;
    }
    return 0;
}

} // namespace

void watchButtonsLetGoElsewhere(SDL_Window* window) {
    SDL_AddEventWatch(&onWindowReturn, window);
}

void unwatchButtonsLetGoElsewhere(SDL_Window* window) {
    SDL_DelEventWatch(&onWindowReturn, window);
}

} // namespace diz::window
