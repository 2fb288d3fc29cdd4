#include "window/SdlWindow.h"
#include "window/Run.h"
#include <SDL_image.h>

namespace diz::window {

namespace {

constexpr int fullscreenFlag = 1;
constexpr int borderlessFlag = 2;

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(int width, int height, int flags, const std::string& title) {
    // Our own quit signal handlers send the quit record; SDL must not replace them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Fingers and the mouse are each converted once, by us.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE;
    if (flags & fullscreenFlag) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (flags & borderlessFlag) windowFlags |= SDL_WINDOW_BORDERLESS;
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, windowFlags);
    if (!window->window_) return nullptr;
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
    if (!window->renderer_)
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window->renderer_) return nullptr;
    window->presenter_ = std::make_unique<FramePresenter>(window->renderer_);
    window->presenter_->present(nullptr, {});
    // Typed text arrives as text events, in whatever keyboard layout the user has.
    SDL_StartTextInput();
    return window;
}

SdlWindow::~SdlWindow() {
    presenter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::showCursor(bool show) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::setIcon(SDL_Surface* icon) {
    if (icon) SDL_SetWindowIcon(window_, icon);
}

void SdlWindow::wait(int milliseconds) {
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

std::optional<SDL_Event> SdlWindow::nextEvent() {
    SDL_Event event;
    if (SDL_PollEvent(&event)) return event;
    return std::nullopt;
}

void setWindowIcon(const std::string& path) {
    Run* run = currentRun();
    if (!run || !run->window) return;
    if (SDL_Surface* icon = IMG_Load(path.c_str())) {
        run->window->setIcon(icon);
        SDL_FreeSurface(icon);
    }
}

} // namespace diz::window
