// The game in a window of another size than its stage: a press lands on what the window draws under
// it. The real game on the program's stage, pressed through the native library's window events.
#include "GameTesting.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/Game.h"
#include "diz/geom/Point.h"
#include "stage/StageHost.h"
#include "window/Run.h"
#include "window/StageView.h"
#include "window/WindowEvents.h"
#include <bit>

using namespace game_testing;
using com::qarlo::zeltrin::Game;

namespace {

// Each test starts SDL's video subsystem and quits it before the shared teardown clears the root
// clip.
struct GameWindow : GameStage {
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GameStage::TearDown();
    }

    // A left-button press and release at a point of the window.
    void press(SDL_Window* window, int x, int y) {
        diz::window::Run run;
        // The run is handed the stage's native host, found from the stage handle, and both the
        // button-down and the button-up go through handleWindowEvent with that run.
        run.stage = diz::stage::StageHost::of(std::bit_cast<dz_value>(stage->dizHandle));
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button = SDL_MouseButtonEvent{
                .type = type, .windowID = SDL_GetWindowID(window), .button = SDL_BUTTON_LEFT, .x = x, .y = y};
            diz::window::handleWindowEvent(event, run);
        }
    }
};

TEST_F(GameWindow, APressWhereTheWindowDrawsTheExitButtonLeavesTheGame) {
    auto* game = new Game();
    root->addChild(game);
    game->addObjects(lowercaseSet(), dz::String("lowercase"), 7, 55, 63);
    int left = 0;
    game->addEventListener("endGame", dz::Value(dz::makeClosure([&](std::span<const dz::Value>) {
                               ++left;
                               return dz::Value();
                           })));
    // The exit button's centre in stage coordinates is its top-left corner mapped to the stage,
    // plus half its width and half its height.
    auto* corner = game->backButt->localToGlobal(new diz::geom::Point(0, 0));
    const double exitX = corner->x + game->backButt->dizGetWidth() / 2,
                 exitY = corner->y + game->backButt->dizGetHeight() / 2;
    const int stageWidth = stage->dizGetStageWidth(), stageHeight = stage->dizGetStageHeight();

    struct Size {
        int width, height;
    } sizes[] = {{683, 700}, {1920, 1080}, {1024, 768}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        SDL_Window* window = SDL_CreateWindow("game", 0, 0, size.width, size.height, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // stageView gives the rectangle the window draws the stage in, so a stage point is scaled
        // by view width over stage width and shifted by the view's origin. For a view at x = 100
        // that is 500 wide over a 1000-wide stage, a stage x of 200 becomes 100 + 200·500/1000 =
        // 200.
        const SDL_Rect view = diz::window::stageView(stageWidth, stageHeight, size.width, size.height);
        const int before = left;
        press(window, int(view.x + exitX * view.w / stageWidth), int(view.y + exitY * view.h / stageHeight));
        // Each window size must end the game exactly once, counted against the total from before
        // the press.
        EXPECT_EQ(left, before + 1);
        SDL_DestroyWindow(window);
    }
}

} // namespace
