// The window copies only what changed into its texture, under SDL's dummy video driver.
#include "window/FramePresenter.h"
#include "native/NativeFixtures.h"
#include "stage/StageHost.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using diz::nodes::PixelRect;
using diz::window::FramePresenter;
using diz::window::uploadAreas;

// uploadAreas cuts each damage rectangle to the 64 by 30 frame and drops whatever is left empty.
// {-5,-5,10,10} becomes {0,0,5,5}, and {60,20,10,10} keeps only 64 - 60 = 4 columns. Rectangles
// beyond the frame, or of zero or negative size, vanish. With whole set, the answer is the full
// frame whatever the damage, unless the frame itself has no width.
TEST(UploadAreas, ChangedRectanglesAreCutToTheFrame) {
    struct Case {
        std::vector<PixelRect> damage;
        bool whole;
        std::vector<PixelRect> expected;
    } cases[] = {
        {{{2, 3, 4, 5}, {10, 0, 1, 1}}, false, {{2, 3, 4, 5}, {10, 0, 1, 1}}},
        {{{-5, -5, 10, 10}, {60, 20, 10, 10}}, false, {{0, 0, 5, 5}, {60, 20, 4, 10}}},
        {{{70, 0, 5, 5}, {0, 0, 0, 9}, {3, 3, -2, 4}}, false, {}},
        {{}, false, {}},
        {{}, true, {{0, 0, 64, 30}}},
        {{{1, 1, 2, 2}}, true, {{0, 0, 64, 30}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uploadAreas(c.damage, 64, 30, c.whole), c.expected);
    EXPECT_TRUE(uploadAreas({{0, 0, 5, 5}}, 0, 30, true).empty());
}

// A hidden 40 by 30 window drawn by the software renderer. frame is a 40 by 30 Cairo surface that
// tests paint with fill and may replace, and TearDown destroys whichever surface is current.
class Presenter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("presenter", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        presenter = std::make_unique<FramePresenter>(renderer);
    }
    void TearDown() override {
        cairo_surface_destroy(frame);
        // The presenter, built on renderer, is released before the renderer is destroyed.
        presenter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void fill(PixelRect r, uint32_t rgb) {
        cairo_t* cr = cairo_create(frame);
        // Splits 0xRRGGBB into channels from 0 to 1, so 0x0000FF gives (0, 0, 1).
        cairo_set_source_rgb(cr, (rgb >> 16) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_fill(cr);
        cairo_destroy(cr);
    }
    // The window's pixel, as RGB.
    uint32_t shown(int x, int y) {
        uint32_t pixel = 0;
        SDL_Rect area = {x, y, 1, 1};
        // The pixel is read as ARGB8888 into one 4-byte word, and the mask below keeps only its
        // RGB part.
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
        return pixel & 0xFFFFFF;
    }

    static constexpr int width = 40, height = 30;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FramePresenter> presenter;
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
};

TEST_F(Presenter, OnlyTheDamageReachesTheWindowAndNoDamageShowsNothing) {
    // Without a frame, present still succeeds and the window reads white.
    EXPECT_TRUE(presenter->present(nullptr, {}));
    EXPECT_EQ(shown(5, 5), 0xFFFFFFu);
    fill({0, 0, width, height}, 0xFF0000);
    // The first frame is copied whole, whatever its damage says.
    EXPECT_TRUE(presenter->present(frame, {{0, 0, 1, 1}}));
    EXPECT_EQ(shown(30, 20), 0xFF0000u);

    fill({0, 0, 10, 10}, 0x0000FF);
    fill({20, 15, 10, 10}, 0x0000FF);
    // Both squares were painted, but only the first is in the damage, so the window still shows
    // red where the second lies.
    EXPECT_TRUE(presenter->present(frame, {{0, 0, 10, 10}}));
    EXPECT_EQ(shown(5, 5), 0x0000FFu);
    EXPECT_EQ(shown(25, 20), 0xFF0000u);

    // With no damage, nothing is copied and present answers false. repaint makes the next present
    // copy the whole frame, which brings up the second square and clears needsRepaint.
    EXPECT_FALSE(presenter->present(frame, {}));
    presenter->repaint();
    EXPECT_TRUE(presenter->present(frame, {}));
    EXPECT_FALSE(presenter->needsRepaint());
    EXPECT_EQ(shown(25, 20), 0x0000FFu);
}

TEST_F(Presenter, AFrameOfANewSizeIsCopiedWholeAndScaledToTheWindow) {
    fill({0, 0, width, height}, 0xFF0000);
    presenter->present(frame, {{0, 0, width, height}});
    cairo_surface_destroy(frame);
    frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 10);
    fill({0, 0, 20, 10}, 0x00FF00);
    // The damage names one pixel, yet the whole frame arrives because its size changed.
    EXPECT_TRUE(presenter->present(frame, {{0, 0, 1, 1}}));
    // Twice its size, 40 by 20, between bars 5 pixels high.
    EXPECT_EQ(shown(1, 6), 0x00FF00u);
    EXPECT_EQ(shown(38, 23), 0x00FF00u);
    // Rows 2 and 27 fall in the bars, which read black.
    EXPECT_EQ(shown(20, 2), 0u);
    EXPECT_EQ(shown(20, 27), 0u);
}

// The window shows the whole frame, as large as its proportions allow and centred, whatever the
// window's size: its four corners (each a colour of its own) at the corners of the view, bars beside.
TEST_F(Presenter, TheFrameIsScaledIntoTheWindowWithItsProportionsKeptAndCentred) {
    // Four 20 by 15 quadrants, one colour each, so every corner of the drawn view can be told
    // apart.
    fill({0, 0, 20, 15}, 0xFF0000);
    fill({20, 0, 20, 15}, 0x00FF00);
    fill({0, 15, 20, 15}, 0x0000FF);
    fill({20, 15, 20, 15}, 0xFFFF00);
    presenter->present(frame, {{0, 0, width, height}});
    // For a 100 by 50 window the scale is min(100/40, 50/30) = 5/3, so the frame becomes 66.7,
    // rounded to 67, wide at x = (100 - 67) / 2 = 16. For 20 by 40 the scale is 0.5, giving 20 by
    // 15 at y = 12.
    struct Case {
        int windowWidth, windowHeight;
        SDL_Rect view;
    } cases[] = {
        {100, 50, {16, 0, 67, 50}}, // larger and wider than the frame: bars left and right
        {20, 40, {0, 12, 20, 15}},  // smaller and taller: bars above and below
        {40, 30, {0, 0, 40, 30}},   // the frame's own size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        SDL_SetWindowSize(window, c.windowWidth, c.windowHeight);
        // Resizing brings no damage, so repaint is what makes present copy the frame again.
        presenter->repaint();
        ASSERT_TRUE(presenter->present(frame, {}));
        const SDL_Rect& v = c.view;
        EXPECT_EQ(shown(v.x, v.y), 0xFF0000u);
        EXPECT_EQ(shown(v.x + v.w - 1, v.y), 0x00FF00u);
        EXPECT_EQ(shown(v.x, v.y + v.h - 1), 0x0000FFu);
        EXPECT_EQ(shown(v.x + v.w - 1, v.y + v.h - 1), 0xFFFF00u);
        // Bars are checked only on the sides where the view leaves room for them.
        if (v.x > 0) {
            EXPECT_EQ(shown(v.x - 1, v.y), 0u);
            EXPECT_EQ(shown(v.x + v.w, v.y + v.h - 1), 0u);
        }
        if (v.y > 0) {
            EXPECT_EQ(shown(v.x, v.y - 1), 0u);
            EXPECT_EQ(shown(v.x + v.w - 1, v.y + v.h), 0u);
        }
    }
}

// Frames drawn before the window shows one add up, so the second frame's drawing cannot hide the first's.
TEST(FrameDamage, FramesDrawnBeforePresentingAddUp) {
    auto* stage = new diz::nodes::StageNode(300, 200);
    stage->retain();
    auto& host = diz::stage::StageHost::of(*stage);
    native_testing::Node* a = native_testing::solid(10, 10, 0xFF0000, 0, 0);
    native_testing::Node* b = native_testing::solid(10, 10, 0x00FF00, 200, 150);
    stage->addChild(a);
    stage->addChild(b);
    host.render();
    // The first render damages the whole 300 by 200 stage, and taking the damage empties it.
    EXPECT_EQ(host.takeFrameDamage(), (std::vector<PixelRect>{{0, 0, 300, 200}}));
    EXPECT_TRUE(host.takeFrameDamage().empty());

    a->setX(50);
    // Two renders each move one square and a third changes nothing. The damage taken afterwards
    // must hold both squares' old and new places (a from x 0 to 50, b from 200 to 250) but not the
    // untouched middle at (150, 100).
    host.render();
    b->setX(250);
    host.render();
    host.render();
    std::vector<PixelRect> damage = host.takeFrameDamage();
    auto covers = [&](int32_t x, int32_t y) {
        return std::any_of(damage.begin(), damage.end(), [&](const PixelRect& r) {
            return x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
        });
    };
    EXPECT_TRUE(covers(5, 5) && covers(55, 5) && covers(205, 155) && covers(255, 155));
    EXPECT_FALSE(covers(150, 100));
}

} // namespace
