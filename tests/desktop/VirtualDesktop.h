#pragma once
// A desktop as a user has it, on a virtual X screen: a window manager that frames windows, optionally a
// panel along the top, and the real program on it, pressed through the X server as a user's pointer
// would press it. Everything it starts is ended with it.
#include "ChildProcess.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

typedef struct _XDisplay Display;
typedef unsigned long Window;

namespace desktop {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

// The window manager's frame around a window, in pixels on each side.
struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class VirtualDesktop {
public:
    // A screen of that size with nothing on it yet; `ready()` tells whether the X server came up.
    VirtualDesktop(int width, int height);
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    bool ready() const { return display_ != nullptr; }
    // Starts the window manager and waits until it manages the screen.
    bool startWindowManager();
    // A dock window along the top edge that reserves `height` rows, so the work area starts below it.
    bool addTopPanel(int height);
    // Starts the program on this screen, with a dummy sound device and a trace.
    bool startProgram(const std::string& program);

    // The program's top-level window once the window manager lists it.
    std::optional<Window> programWindow();
    // The inside of a window, on the screen.
    std::optional<Rect> clientRect(Window window);
    std::optional<FrameExtents> frameExtents(Window window);
    // The usable part of the screen, as the window manager publishes it.
    std::optional<Rect> workArea();
    // Asks for the window's inside to take that size, as a user's drag of its border would.
    void resize(Window window, int width, int height);

    // Minimises the window, as the user's keyboard shortcut does; gives a window the focus, shown and
    // raised, as a task bar does. Each waits until the window manager has done it.
    bool minimise(Window window);
    bool activate(Window window);
    // A small window of another program, which can take the focus.
    std::optional<Window> openOtherWindow();

    void movePointer(int x, int y);
    void pressPointer();
    void releasePointer();
    void click(int x, int y);

    // The program's trace lines so far.
    std::vector<std::string> trace() const;
    // What the program wrote on its standard output and error so far.
    std::string programOutput() const;
    // The whole screen written as a PNG file; false when it could not be read or written.
    bool screenshot(const std::string& path);

    const std::string& folder() const { return folder_; }
    Display* display() const { return display_; }

private:
    bool listed(Window window);
    bool mapManaged(Window window);
    bool viewable(Window window);
    bool showsItself(Window window);
    std::optional<std::vector<long>> cardinals(Window window, const char* property);

    std::string folder_;
    std::string displayName_;
    ChildProcess server_;
    ChildProcess windowManager_;
    ChildProcess program_;
    Display* display_ = nullptr;
};

// Waits, checking every few milliseconds, until `done` holds or the bound passes; whether it held.
bool waitUntil(const std::function<bool()>& done, double seconds = 20);

} // namespace desktop
