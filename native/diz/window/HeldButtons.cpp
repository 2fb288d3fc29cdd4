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

} // namespace

void releaseButtonsLetGoElsewhere(SDL_Window* window) {
    int x = 0, y = 0;
    const Uint32 counted = SDL_GetMouseState(&x, &y);
    if (!counted || !window) return;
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

} // namespace diz::window
