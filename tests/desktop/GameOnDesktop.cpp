/*
 * Opens the game on a VirtualDesktop and judges where the window manager put its window. openOn
 * takes the steps in order (server check, window manager, optional panel, program), stops at the
 * first one that fails with a test failure, and then polls placementOf until the window is fitted.
 * A Placement combines the client rectangle, the frame extents and the work area; frameRect and
 * largestInside derive from it the outer frame and the largest inside of the stage's proportions.
 * screenPoint maps stage points to screen pixels for clicks. soundsPlayed and clickUntilTapped
 * read the program's trace, and keepScreenOnFailure keeps what a failing test saw.
 */
#include "GameOnDesktop.h"
#include "dizrt/Library.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace desktop {

namespace {

// Any of the four pieces missing gives nullopt, so openOn's polling goes on.
std::optional<Placement> placementOf(VirtualDesktop& desktop) {
    std::optional<Window> window = desktop.programWindow();
    if (!window) return std::nullopt;
    std::optional<Rect> client = desktop.clientRect(*window);
    std::optional<FrameExtents> frame = desktop.frameExtents(*window);
    std::optional<Rect> area = desktop.workArea();
    if (!client || !frame || !area) return std::nullopt;
    return Placement{*window, *client, *frame, *area};
}

// Touching edges count as inside.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << screen.name;
}

// A client at (100, 50) of 800x600 with extents left 1, right 1, top 20 and bottom 1 gives a frame
// of 802x621 at (99, 30).
Rect Placement::frameRect() const {
    return {client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
            client.height + frame.top + frame.bottom};
}

// A work area of 1024x738 with frame extents of 1, 1, 20 and 1 leaves 1022x717; the scales are
// 1022/1024 ≈ 0.998 and 717/768 ≈ 0.934, so the inside is 956x717. The 1.0 in the min keeps a
// larger area at 1024x768.
std::pair<double, double> Placement::largestInside() const {
    const double roomWidth = area.width - frame.left - frame.right;
    const double roomHeight = area.height - frame.top - frame.bottom;
    const double scale = std::min({1.0, roomWidth / stageWidth, roomHeight / stageHeight});
    return {stageWidth * scale, stageHeight * scale};
}

// Rounding the stage's size and halving the space left over each cost at most a pixel.
bool fitted(const Placement& placed) {
    const Rect frame = placed.frameRect();
    const auto [width, height] = placed.largestInside();
    // The gaps left and right, and top and bottom, may each differ by up to 2 pixels.
    const int leftGap = frame.x - placed.area.x, rightGap = placed.area.right() - frame.right();
    const int topGap = frame.y - placed.area.y, bottomGap = placed.area.bottom() - frame.bottom();
    return inside(frame, placed.area) && std::abs(placed.client.width - width) <= 1 &&
           std::abs(placed.client.height - height) <= 1 && std::abs(leftGap - rightGap) <= 2 &&
           std::abs(topGap - bottomGap) <= 2;
}

std::string describe(const Placement& placed) {
    const Rect frame = placed.frameRect();
    const auto [width, height] = placed.largestInside();
    std::ostringstream text;
    text << "inside " << placed.client.width << "x" << placed.client.height << " at (" << placed.client.x
         << ", " << placed.client.y << "), frame " << frame.width << "x" << frame.height << " at (" << frame.x
         << ", " << frame.y << "), work area " << placed.area.width << "x" << placed.area.height << " at ("
         << placed.area.x << ", " << placed.area.y << "), largest inside " << width << "x" << height;
    return text.str();
}

std::optional<Placement> openOn(VirtualDesktop& desktop, const Screen& screen) {
    // Each later step runs only when the ones before it succeeded, and the failure names the step
    // that did not.
    if (!desktop.ready())
        ADD_FAILURE() << "the virtual X server (Xvfb) did not start";
    else if (!desktop.startWindowManager())
        ADD_FAILURE() << "the window manager (openbox) did not start";
    else if (screen.panel && !desktop.addTopPanel(screen.panel))
        ADD_FAILURE() << "the panel reserved no room";
    else if (!desktop.startProgram(dz::programFolder() + "/zeltrin"))
        ADD_FAILURE() << "the program did not start";
    else {
        std::optional<Placement> placed;
        // The last placement seen is kept even when waitUntil gives up unfitted, so the caller can
        // describe and check it.
        waitUntil([&] {
            placed = placementOf(desktop);
            return placed && fitted(*placed);
        });
        // Only a window never found with all its properties gives no placement.
        if (!placed) ADD_FAILURE() << "the program's window was never framed";
        return placed;
    }
    return std::nullopt;
}

std::pair<int, int> screenPoint(const Rect& client, const double (&stage)[2]) {
    // For a client of 1000x600 the scale is min(0.977, 0.78125) = 0.78125, so the stage is drawn
    // 800x600 with 100 pixels left at each side. lowercaseCard (237, 384) then lands at (100 +
    // 185, 300) from the client's corner.
    const double scale = std::min(double(client.width) / stageWidth, double(client.height) / stageHeight);
    const double left = (client.width - stageWidth * scale) / 2,
                 top = (client.height - stageHeight * scale) / 2;
    return {client.x + int(std::lround(left + stage[0] * scale)),
            client.y + int(std::lround(top + stage[1] * scale))};
}

int soundsPlayed(const VirtualDesktop& desktop, const std::string& file) {
    const std::vector<std::string> lines = desktop.trace();
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        // The slash before the name and the quote after it make only a whole file name match.
        return line.find(" sound ") != std::string::npos && line.find("/" + file + "\"") != std::string::npos;
    }));
}

bool clickUntilTapped(VirtualDesktop& desktop, std::pair<int, int> point) {
    const auto taps = [&] { return soundsPlayed(desktop, "buttonTap.wav"); };
    const int before = taps();
    // Each click waits up to 1 s for a tap sound beyond the count from before the first click, and
    // clicks again until the outer bound runs out.
    return waitUntil([&] {
        desktop.click(point.first, point.second);
        return waitUntil([&] { return taps() > before; }, 1);
    });
}

void keepScreenOnFailure(VirtualDesktop& desktop, const std::string& name) {
    // Does nothing in a passing test.
    if (!testing::Test::HasFailure()) return;
    const std::string path = "desktop-" + name + ".png";
    // The failure added here only carries the file's path into the test's output.
    if (desktop.screenshot(path)) ADD_FAILURE() << "the screen as it was: " << path;
    std::string effects;
    for (const std::string& line : desktop.trace())
        if (line.find(" frame") == std::string::npos) effects += line + "\n";
    ADD_FAILURE() << "the trace, frames left out:\n"
                  << effects << "the program's output:\n"
                  << desktop.programOutput();
}

} // namespace desktop
