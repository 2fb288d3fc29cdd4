#pragma once
#include "window/FramePresenter.h"
#include <SDL.h>
#include <cairo.h>
#include <memory>
#include <optional>
#include <string>

// The main window: an SDL window whose content is the stage's frame image.
namespace diz::window {

class SdlWindow {
public:
    // A window that shows a stage of `width` by `height`: at that size when it fits the screen's
    // usable area, else at the largest size of the same proportions that does. Window flags as the
    // program gives them: FULLSCREEN 1 and BORDERLESS 2 are honoured; the window is always resizable.
    // Null when there is no display to open a window on.
    static std::unique_ptr<SdlWindow> open(int width, int height, int flags, const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    FramePresenter& presenter() { return *presenter_; }
    SDL_Window* handle() const { return window_; }
    void showCursor(bool show);
    void setIcon(SDL_Surface* icon);

    // Sleeps until an event is queued or `milliseconds` have passed.
    void wait(int milliseconds);
    // The next queued event. While the window manager's frame is not known yet, the window is also
    // fitted once when it becomes known.
    std::optional<SDL_Event> nextEvent();

private:
    SdlWindow() = default;
    void fitOnScreen();
    void fitWhenFramed();

    SDL_Window* window_ = nullptr;
    SDL_Point stageSize_ = {0, 0};
    bool fitPending_ = false;
    Uint64 fitDeadline_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FramePresenter> presenter_;
};

// An icon file (any format SDL_image reads) set on the window when there is one.
void setWindowIcon(const std::string& path);

} // namespace diz::window
