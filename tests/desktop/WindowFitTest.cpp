#include "VirtualDesktop.h"
#include "dizrt/Library.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace {

using desktop::FrameExtents;
using desktop::Rect;
using desktop::VirtualDesktop;
using desktop::waitUntil;

// The stage the game lays out for, and where it draws what the tests press, in stage points.
constexpr int stageWidth = 1024, stageHeight = 768;
constexpr double lowercaseCard[] = {110 + 254 / 2.0, (768 - 320) / 2 + 320 / 2.0};
constexpr double exitButton[] = {11 + 58 / 2.0, 768 - 110 + 26 + 58 / 2.0};

struct Screen {
    const char* name;
    int width, height;
    int panel; // rows a panel along the top reserves; 0 for none
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << screen.name;
}

// Where the program's window is and what is around it.
struct Placement {
    Window window = 0;
    Rect client;
    FrameExtents frame;
    Rect area;

    Rect frameRect() const {
        return {client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
                client.height + frame.top + frame.bottom};
    }
    // The inside the stage gets at the largest size of its proportions whose frame fits the work area,
    // and never larger than the stage itself.
    std::pair<double, double> largestInside() const {
        const double roomWidth = area.width - frame.left - frame.right;
        const double roomHeight = area.height - frame.top - frame.bottom;
        const double scale = std::min({1.0, roomWidth / stageWidth, roomHeight / stageHeight});
        return {stageWidth * scale, stageHeight * scale};
    }
};

std::optional<Placement> placementOf(VirtualDesktop& desktop) {
    std::optional<Window> window = desktop.programWindow();
    if (!window) return std::nullopt;
    std::optional<Rect> client = desktop.clientRect(*window);
    std::optional<FrameExtents> frame = desktop.frameExtents(*window);
    std::optional<Rect> area = desktop.workArea();
    if (!client || !frame || !area) return std::nullopt;
    return Placement{*window, *client, *frame, *area};
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Rounding the stage's size and halving the space left over each cost at most a pixel.
bool fitted(const Placement& placed) {
    const Rect frame = placed.frameRect();
    const auto [width, height] = placed.largestInside();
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

// A desktop with the window manager, the panel if any and the program on it, waiting for the window to
// be framed and fitted; the placement last seen, which the caller checks.
std::optional<Placement> openOn(VirtualDesktop& desktop, const Screen& screen) {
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
        waitUntil([&] {
            placed = placementOf(desktop);
            return placed && fitted(*placed);
        });
        if (!placed) ADD_FAILURE() << "the program's window was never framed";
        return placed;
    }
    return std::nullopt;
}

// The screen point where a stage point is drawn in a window's inside: the stage is scaled to fit it,
// its proportions kept, and centred.
std::pair<int, int> screenPoint(const Rect& client, const double (&stage)[2]) {
    const double scale = std::min(double(client.width) / stageWidth, double(client.height) / stageHeight);
    const double left = (client.width - stageWidth * scale) / 2,
                 top = (client.height - stageHeight * scale) / 2;
    return {client.x + int(std::lround(left + stage[0] * scale)),
            client.y + int(std::lround(top + stage[1] * scale))};
}

int taps(const VirtualDesktop& desktop) {
    const std::vector<std::string> lines = desktop.trace();
    return int(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(" sound ") != std::string::npos && line.find("buttonTap.wav\"") != std::string::npos;
    }));
}

// Clicks the point until the program plays one more tap than it had: the home screen's cards slide in
// after start-up, so an early click may find nothing there yet.
bool clickUntilTapped(VirtualDesktop& desktop, std::pair<int, int> point) {
    const int before = taps(desktop);
    return waitUntil([&] {
        desktop.click(point.first, point.second);
        return waitUntil([&] { return taps(desktop) > before; }, 1);
    });
}

// What a failing case saw, kept beside the tests for a person to look at.
void keepScreenOnFailure(VirtualDesktop& desktop, const std::string& name) {
    if (!testing::Test::HasFailure()) return;
    const std::string path = "desktop-" + name + ".png";
    if (desktop.screenshot(path)) ADD_FAILURE() << "the screen as it was: " << path;
}

class WindowOnDesktop : public testing::TestWithParam<Screen> {};

TEST_P(WindowOnDesktop, ItsWholeFrameFitsTheWorkAreaCentredAroundTheLargestStage) {
    VirtualDesktop desktop(GetParam().width, GetParam().height);
    std::optional<Placement> placed = openOn(desktop, GetParam());
    if (placed) {
        EXPECT_GT(placed->frame.top, 0) << "the window manager drew no title bar";
        EXPECT_TRUE(fitted(*placed)) << describe(*placed);
    }
    keepScreenOnFailure(desktop, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowOnDesktop,
                         testing::Values(Screen{"1366x768", 1366, 768, 0},
                                         Screen{"1366x768_panel", 1366, 768, 40},
                                         Screen{"1024x600", 1024, 600, 0}, Screen{"640x1136", 640, 1136, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game is played through the real server and window manager: presses land where things are drawn,
// also after the user gave the window another size, which the program keeps.
TEST(WindowOnDesktop, PressesWhereTheCardAndTheExitAreDrawnEnterAndLeaveTheGame) {
    const Screen screen{"1366x768_presses", 1366, 768, 0};
    VirtualDesktop desktop(screen.width, screen.height);
    std::optional<Placement> placed = openOn(desktop, screen);
    ASSERT_TRUE(placed);
    ASSERT_TRUE(fitted(*placed)) << describe(*placed);
    const Rect client = placed->client;

    EXPECT_TRUE(clickUntilTapped(desktop, screenPoint(client, lowercaseCard))) << "the card took no press";
    EXPECT_TRUE(clickUntilTapped(desktop, screenPoint(client, exitButton))) << "the exit took no press";
    // Back on the home screen the card is where it was.
    EXPECT_TRUE(clickUntilTapped(desktop, screenPoint(client, lowercaseCard)))
        << "no home screen after the exit";

    desktop.resize(placed->window, 800, 600);
    std::optional<Rect> resized;
    ASSERT_TRUE(waitUntil([&] {
        resized = desktop.clientRect(placed->window);
        return resized && resized->width == 800 && resized->height == 600;
    })) << "the window manager did not resize the window";
    // A press the program answers shows it has seen the new size; it keeps that size.
    EXPECT_TRUE(clickUntilTapped(desktop, screenPoint(*resized, exitButton))) << "the exit took no press";
    resized = desktop.clientRect(placed->window);
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->width, 800);
    EXPECT_EQ(resized->height, 600);
    keepScreenOnFailure(desktop, screen.name);
}

} // namespace
