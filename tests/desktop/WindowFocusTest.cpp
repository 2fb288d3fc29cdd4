#include "GameOnDesktop.h"
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace desktop;

// The first two letters on the strip of the lower-case game, and a place on the board, in stage points.
constexpr double letterA[] = {131 + 55 / 2.0, 16 + 80 / 2.0};
constexpr double letterB[] = {249 + 55 / 2.0, 16 + 80 / 2.0};
constexpr double onTheBoard[] = {500, 400};

// Presses a letter on the strip and moves onto the board; whether the letter's sound was heard, which
// is the game picking up its piece.
bool pickUp(VirtualDesktop& desktop, const Rect& client, const double (&letter)[2],
            const std::string& sound) {
    const int before = soundsPlayed(desktop, sound);
    const auto [x, y] = screenPoint(client, letter);
    desktop.movePointer(x, y);
    desktop.pressPointer();
    const bool pickedUp = waitUntil([&] { return soundsPlayed(desktop, sound) > before; }, 5);
    const auto [boardX, boardY] = screenPoint(client, onTheBoard);
    desktop.movePointer(boardX, boardY);
    return pickedUp;
}

// The windowing library counts a button as held until it sees it let go; let go while the window is
// minimised, it is never seen, and yet the first press after the window is back must pick up a piece.
TEST(MinimisedWindow, TheFirstPressAfterARestoreWorksThoughTheButtonWasLetGoWhileMinimised) {
    const Screen screen{"1366x768_minimised", 1366, 768, 0};
    VirtualDesktop desktop(screen.width, screen.height);
    std::optional<Placement> placed = openOn(desktop, screen);
    ASSERT_TRUE(placed);
    const Rect client = placed->client;
    ASSERT_TRUE(clickUntilTapped(desktop, screenPoint(client, lowercaseCard))) << "the card took no press";

    ASSERT_TRUE(pickUp(desktop, client, letterA, "a.wav")) << "no piece was picked up";
    ASSERT_TRUE(desktop.minimise(placed->window)) << "the window manager did not minimise the window";
    desktop.releasePointer();
    ASSERT_TRUE(desktop.activate(placed->window)) << "the window manager did not give the window back";

    EXPECT_TRUE(pickUp(desktop, client, letterB, "b.wav")) << "the first press after the restore was lost";
    desktop.releasePointer();
    keepScreenOnFailure(desktop, screen.name);
}

// A press on the window while another has the focus gives it the focus and is a press in the game too.
TEST(UnfocusedWindow, APressThatGivesItTheFocusIsAPressInTheGame) {
    const Screen screen{"1366x768_unfocused", 1366, 768, 0};
    VirtualDesktop desktop(screen.width, screen.height);
    std::optional<Placement> placed = openOn(desktop, screen);
    ASSERT_TRUE(placed);
    ASSERT_TRUE(clickUntilTapped(desktop, screenPoint(placed->client, lowercaseCard)))
        << "the card took no press";
    std::optional<Window> other = desktop.openOtherWindow();
    ASSERT_TRUE(other && desktop.activate(*other)) << "the other window did not take the focus";

    const int before = soundsPlayed(desktop, "buttonTap.wav");
    const auto [x, y] = screenPoint(placed->client, exitButton);
    desktop.click(x, y);
    EXPECT_TRUE(waitUntil([&] { return soundsPlayed(desktop, "buttonTap.wav") > before; }, 5))
        << "the press that gave the window the focus was lost";
    keepScreenOnFailure(desktop, screen.name);
}

} // namespace
