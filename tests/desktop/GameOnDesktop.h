#pragma once
// The game's window on a virtual desktop: where the window manager put it, whether that fits, and where
// the stage's things are drawn on the screen, so a test presses them as a user would.
#include "VirtualDesktop.h"
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace desktop {

// The stage the game lays out for, and where it draws what the tests press, in stage points.
constexpr int stageWidth = 1024, stageHeight = 768;
constexpr double lowercaseCard[] = {110 + 254 / 2.0, (768 - 320) / 2 + 320 / 2.0};
constexpr double exitButton[] = {11 + 58 / 2.0, 768 - 110 + 26 + 58 / 2.0};

struct Screen {
    const char* name;
    int width, height;
    int panel; // rows a panel along the top reserves; 0 for none
};

std::ostream& operator<<(std::ostream& out, const Screen& screen);

// Where the program's window is and what is around it.
struct Placement {
    Window window = 0;
    Rect client;
    FrameExtents frame;
    Rect area;

    Rect frameRect() const;
    // The inside the stage gets at the largest size of its proportions whose frame fits the work area,
    // and never larger than the stage itself.
    std::pair<double, double> largestInside() const;
};

// The whole frame inside the work area, centred, around the largest inside.
bool fitted(const Placement& placed);
std::string describe(const Placement& placed);

// A desktop with the window manager, the panel if any and the program on it, waiting for the window to
// be framed and fitted; the placement last seen, which the caller checks.
std::optional<Placement> openOn(VirtualDesktop& desktop, const Screen& screen);

// The screen point where a stage point is drawn in a window's inside: the stage is scaled to fit it,
// its proportions kept, and centred.
std::pair<int, int> screenPoint(const Rect& client, const double (&stage)[2]);

// How often the trace shows the sound file of that name played.
int soundsPlayed(const VirtualDesktop& desktop, const std::string& file);

// Clicks the point until the program plays one more tap than it had: the home screen's cards slide in
// after start-up, so an early click may find nothing there yet.
bool clickUntilTapped(VirtualDesktop& desktop, std::pair<int, int> point);

// What a failing test saw, kept beside the tests for a person to look at: the screen, the trace
// without its frames and what the program wrote.
void keepScreenOnFailure(VirtualDesktop& desktop, const std::string& name);

} // namespace desktop
