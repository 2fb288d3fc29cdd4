#include "GameOnDesktop.h"
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace desktop;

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
