#include "window/SdlWindow.h"
#include "core/RegularFile.h"
#include "window/HeldButtons.h"
#include "window/Run.h"
#include "window/StageView.h"
#include <SDL_image.h>
#include <algorithm>

namespace diz::window {

namespace {

constexpr int fullscreenFlag = 1;
constexpr int borderlessFlag = 2;
// An icon is a small picture; a larger file is not read at all.
constexpr size_t maxIconFileBytes = 16 << 20;
// A window manager reports its frame soon after the window is shown; one that has not reported it by
// then is taken to frame nothing, and a size the user chose later is never undone.
constexpr Uint64 frameWaitMilliseconds = 5000;

bool hasFrame(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return false;
    return top > 0 || left > 0 || bottom > 0 || right > 0;
}

// The room for a window on its display, less the frame around it when that is known.
std::optional<SDL_Rect> roomFor(SDL_Window* window, int display) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(display, &room) != 0) return std::nullopt;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0)
        return SDL_Rect{room.x + left, room.y + top, room.w - left - right, room.h - top - bottom};
    return room;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(int width, int height, int flags, const std::string& title) {
    // Our own quit signal handlers send the quit record; SDL must not replace them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Fingers and the mouse are each converted once, by us.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A press that gives the window the focus is a press in the game too, as it is for a finger.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    const bool fullscreen = flags & fullscreenFlag;
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE;
    if (fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (flags & borderlessFlag) windowFlags |= SDL_WINDOW_BORDERLESS;
    // Centred windows open on the first display.
    SDL_Point size = {width, height};
    std::optional<SDL_Rect> room = roomFor(nullptr, 0);
    if (room && !fullscreen) size = openingSize(width, height, room->w, room->h);
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, windowFlags);
    if (!window->window_) return nullptr;
    watchButtonsLetGoElsewhere(window->window_);
    window->stageSize_ = {width, height};
    if (!fullscreen) {
        window->fitOnScreen();
        window->fitPending_ = !hasFrame(window->window_);
    }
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

// The frame around the window is known only once it is open, and not on every desktop: the window
// opens at a size that fits the screen's usable area, then shrinks when its frame makes it too big
// and is centred in that area, clear of the desktop's panels.
void SdlWindow::fitOnScreen() {
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    std::optional<SDL_Rect> room = roomFor(window_, display);
    if (!room) return;
    const SDL_Point size = openingSize(stageSize_.x, stageSize_.y, room->w, room->h);
    SDL_SetWindowSize(window_, size.x, size.y);
    SDL_SetWindowPosition(window_, room->x + (room->w - size.x) / 2, room->y + (room->h - size.y) / 2);
}

// A window manager frames the window after it is shown and reports the frame by a window property,
// which SDL reads as events are pumped but announces with no event of its own: it is looked for then.
void SdlWindow::fitWhenFramed() {
    if (!fitPending_) return;
    const Uint64 now = SDL_GetTicks64();
    if (fitDeadline_ == 0) fitDeadline_ = now + frameWaitMilliseconds;
    if (hasFrame(window_)) {
        fitPending_ = false;
        fitOnScreen();
    } else if (now >= fitDeadline_) {
        fitPending_ = false;
    }
}

SdlWindow::~SdlWindow() {
    presenter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        unwatchButtonsLetGoElsewhere(window_);
        SDL_DestroyWindow(window_);
    }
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
    const bool queued = SDL_PollEvent(&event);
    fitWhenFramed();
    if (queued) return event;
    return std::nullopt;
}

void setWindowIcon(const std::string& path) {
    Run* run = currentRun();
    if (!run || !run->window) return;
    auto bytes = core::readRegularFile(path, maxIconFileBytes);
    SDL_RWops* source = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    if (SDL_Surface* icon = source ? IMG_Load_RW(source, 1) : nullptr) {
        run->window->setIcon(icon);
        SDL_FreeSurface(icon);
    }
}

} // namespace diz::window
