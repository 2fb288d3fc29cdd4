/*
 * Tests diz::window::handleWindowEvent, which turns SDL events into records for the stage held by
 * its Run. Helpers build SDL button, finger and key events; finger positions are fractions of the
 * window, scaled to the 200 by 100 stage. The tests cover dropping SDL's synthesized events,
 * ignoring extra buttons, ending touches before focus-loss and quit records, and key codes and
 * flags. With SDL video running, they cover hit testing in windows smaller or larger than the
 * stage, a resize that leaves the stage size alone, and the SDL key tables.
 */
#include "InputFixture.h"
#include "input/KeyCodes.h"
#include "nodes/Pointer.h"
#include "window/SdlWindow.h"
#include "window/WindowEvents.h"

namespace {

using namespace input_testing;

struct WindowInput : InputStage {
    // Events are routed to run.stage, so it must be set before any send.
    WindowInput() { run.stage = host; }
    void send(const SDL_Event& event) { diz::window::handleWindowEvent(event, run); }

    SDL_Event button(Uint32 type, Uint8 which, int x, int y, Uint32 device = 0, Uint32 window = 0) {
        SDL_Event e{};
        e.button = SDL_MouseButtonEvent{
            .type = type, .windowID = window, .which = device, .button = which, .x = x, .y = y};
        return e;
    }
    SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 3,
                     Uint32 window = 0) {
        SDL_Event e{};
        e.tfinger = SDL_TouchFingerEvent{
            .type = type, .touchId = device, .fingerId = id, .x = x, .y = y, .windowID = window};
        return e;
    }
    SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
        SDL_Event e{};
        e.key.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    }

    diz::window::Run run;
};

TEST_F(WindowInput, FingersArriveOnceScaledToTheStageAndSynthesisedInputIsDropped) {
    send(finger(SDL_FINGERDOWN, 11, 0.1f, 0.2f));                    // (20, 20): the square
    send(finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f));                    // (100, 50): the stage
    send(finger(SDL_FINGERDOWN, 13, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)); // the mouse seen as a finger
    // A mouse press that SDL made from a touch is dropped, so the touch is not seen twice.
    send(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 20, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERMOTION, 12, 0.1f, 0.1f));
    send(finger(SDL_FINGERUP, 11, 0.5f, 0.5f));
    send(finger(SDL_FINGERUP, 12, 0.1f, 0.1f));
    // Each record names what lies under its own point: finger 12 moves to (20, 10) on the square,
    // finger 11 ends at (100, 50) over the stage.
    EXPECT_EQ(take(), (std::vector<Seen>{{15, 0, square->id(), 0x8000},
                                         {15, 1, stage->id(), 0},
                                         {16, 1, square->id(), 0},
                                         {17, 0, stage->id(), 0x8000},
                                         {17, 1, square->id(), 0}}))
        << show(seen);
}

TEST_F(WindowInput, ButtonsBeyondTheThreeAreIgnoredAndLosingTheFocusEndsTouches) {
    // The extra mouse buttons give no records, down or up.
    send(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 20, 20));
    send(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X2, 20, 20));
    EXPECT_TRUE(take().empty());
    send(finger(SDL_FINGERDOWN, 11, 0.1f, 0.2f));
    take();
    SDL_Event lost{};
    lost.window = SDL_WindowEvent{.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST};
    send(lost);
    // Losing window focus ends the live touch first, then gives record 21.
    EXPECT_EQ(take(), (std::vector<Seen>{{17, 0, square->id(), 0x8000}, {21, 0, 0, 0}})) << show(seen);
    // The touch already ended, so its later release finds nothing.
    send(finger(SDL_FINGERUP, 11, 0.1f, 0.2f));
    EXPECT_TRUE(take().empty());
}

TEST_F(WindowInput, QuitEndsTheTouchesBeforeTheQuitRecord) {
    send(finger(SDL_FINGERDOWN, 11, 0.1f, 0.2f));
    take();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    // The touch end comes before the quit record 10.
    EXPECT_EQ(take(), (std::vector<Seen>{{17, 0, square->id(), 0x8000}, {10, 0, 0, 0}})) << show(seen);
}

TEST_F(WindowInput, KeysGoToTheStageWithoutAFocusWithTheirEngineCodes) {
    send(key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
    send(key(SDL_KEYUP, SDLK_RCTRL, KMOD_RCTRL));
    // Shift gives flag 2 and control 4, as do alt 8 and the GUI key 16 in the checks at the end of
    // the file.
    EXPECT_EQ(take(), (std::vector<Seen>{{1, 65, stage->id(), 2}, {3, 17, stage->id(), 0x4000 | 4}}));
}

// SDL's dummy video driver gives windows of any size; the stage (200 by 100) shows in them scaled.
struct ScaledWindowInput : WindowInput {
    // Real windows need SDL's video subsystem; the message shows SDL's reason if it cannot start.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(ScaledWindowInput, PressesAndFingersLandOnWhatTheWindowShowsUnderThem) {
    struct Case {
        const char* what;
        int windowWidth, windowHeight; // the stage shows at (0, 25) half size, or at (100, 0) twice
        int x, y;
        double stageX, stageY;
        bool onSquare;
    } cases[] = {
        {"smaller: on the square", 100, 100, 10, 30, 20, 10, true},
        {"smaller: beside the square", 100, 100, 40, 60, 80, 70, false},
        {"smaller: on the bar above the square", 100, 100, 10, 20, 20, -10, false},
        {"larger: on the square", 600, 200, 150, 50, 25, 25, true},
        {"larger: beside the square", 600, 200, 250, 50, 75, 25, false},
        {"larger: on the bar left of the square", 600, 200, 50, 50, -25, 25, false},
    };
    // Traced: in a 100 by 100 window the stage shows at half size from y 25, so (10, 30) maps to
    // (10 / 0.5, (30 - 25) / 0.5) = (20, 10); in 600 by 200 it shows twice size from x 100, so
    // (150, 50) maps to (25, 25).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Window* window = SDL_CreateWindow("view", 0, 0, c.windowWidth, c.windowHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        const Uint32 id = SDL_GetWindowID(window);
        // A negative stage coordinate means the point is on a bar outside the stage, where no
        // object is and the id is 0.
        const bool inStage = c.stageX >= 0 && c.stageY >= 0;
        const int target = c.onSquare ? square->id() : inStage ? stage->id() : 0;

        // The window id makes the coordinates go through this window's scaling.
        send(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.x, c.y, 0, id));
        EXPECT_DOUBLE_EQ(diz::nodes::pointerPosition().x, c.stageX);
        EXPECT_DOUBLE_EQ(diz::nodes::pointerPosition().y, c.stageY);
        send(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, c.x, c.y, 0, id));
        EXPECT_EQ(take(), (std::vector<Seen>{{5, 0, target, 1}, {7, 0, target, 0}})) << show(seen);

        // Fingers give fractions of the window, so the same point is x and y over the window's
        // size.
        const float fx = float(c.x) / c.windowWidth, fy = float(c.y) / c.windowHeight;
        send(finger(SDL_FINGERDOWN, 11, fx, fy, 3, id));
        // The float fractions lose a little precision, hence NEAR.
        EXPECT_NEAR(diz::nodes::pointerPosition().x, c.stageX, 1e-3);
        EXPECT_NEAR(diz::nodes::pointerPosition().y, c.stageY, 1e-3);
        send(finger(SDL_FINGERUP, 11, fx, fy, 3, id));
        // A touch that began beyond the stage ends on the stage.
        const int end = target ? target : stage->id();
        EXPECT_EQ(take(), (std::vector<Seen>{{15, 0, target, 0x8000}, {17, 0, end, 0x8000}})) << show(seen);
        // Each case makes and destroys its own window.
        SDL_DestroyWindow(window);
    }
}

TEST_F(ScaledWindowInput, ResizingTheWindowKeepsTheStagesSizeAndSendsNoRecord) {
    std::unique_ptr<diz::window::SdlWindow> window = diz::window::SdlWindow::open(200, 100, 0, "stage");
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Makes the handler see the window being resized.
    run.window = window.get();
    SDL_Event resized{};
    resized.window = SDL_WindowEvent{
        .type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED, .data1 = 300, .data2 = 120};
    send(resized);
    // The resize sends no record.
    EXPECT_TRUE(take().empty()) << show(seen);
    EXPECT_EQ(host->node().stageWidth(), 200);
    EXPECT_EQ(host->node().stageHeight(), 100);
    // Cleared so run does not keep a pointer to the window that unique_ptr destroys at the end of
    // the test.
    run.window = nullptr;
}

TEST(KeyCodes, SdlKeysMapToTheEngineCodesAndCharacters) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        int32_t code, charCode;
    };
    // Keypad digits give codes 96 to 105 but no character, caps lock and shift cancel out for
    // letters, and the application key has neither.
    const Case cases[] = {
        {SDLK_BACKSPACE, 0, 8, 8},
        {SDLK_RETURN, 0, 13, 13},
        {SDLK_KP_ENTER, 0, 13, 13},
        {SDLK_LEFT, 0, 37, 0},
        {SDLK_UP, 0, 38, 0},
        {SDLK_RIGHT, 0, 39, 0},
        {SDLK_DOWN, 0, 40, 0},
        {SDLK_a, 0, 65, 'a'},
        {SDLK_z, KMOD_SHIFT, 90, 'Z'},
        {SDLK_q, KMOD_CAPS, 81, 'Q'},
        {SDLK_q, KMOD_CAPS | KMOD_SHIFT, 81, 'q'},
        {SDLK_0, 0, 48, '0'},
        {SDLK_9, 0, 57, '9'},
        {SDLK_KP_0, 0, 96, 0},
        {SDLK_KP_9, 0, 105, 0},
        {SDLK_F1, 0, 112, 0},
        {SDLK_F12, 0, 123, 0},
        {SDLK_SPACE, 0, 32, ' '},
        {SDLK_DELETE, 0, 46, 127},
        {SDLK_ESCAPE, 0, 27, 27},
        {SDLK_COMMA, 0, 188, ','},
        {SDLK_HOME, 0, 36, 0},
        {SDLK_END, 0, 35, 0},
        {SDLK_APPLICATION, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(diz::input::keyCodeOf(c.key), c.code) << SDL_GetKeyName(c.key);
        EXPECT_EQ(diz::input::charCodeOf(c.key, c.mod), c.charCode) << SDL_GetKeyName(c.key);
    }
    EXPECT_EQ(diz::input::keyFlagsOf(SDLK_RSHIFT, KMOD_RSHIFT | KMOD_LALT), 0x4000 | 2 | 8);
    EXPECT_EQ(diz::input::keyFlagsOf(SDLK_x, KMOD_LCTRL | KMOD_LGUI), 4 | 16);
}

} // namespace
