// The window shows the stage as large as it can with its proportions kept, and maps presses back.
#include "window/StageView.h"
#include <gtest/gtest.h>

namespace {

using diz::window::openingSize;
using diz::window::stagePointAt;
using diz::window::stageView;

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(StageView, TheStageFillsTheWindowAsFarAsItsProportionsAllowCentredBetweenBars) {
    struct Case {
        int areaWidth, areaHeight;
        SDL_Rect view;
    } cases[] = {
        {1024, 768, {0, 0, 1024, 768}},     // its own size: one pixel each
        {2048, 1536, {0, 0, 2048, 1536}},   // twice as large
        {1366, 768, {171, 0, 1024, 768}},   // wider: bars left and right
        {1920, 1080, {240, 0, 1440, 1080}}, // larger and wider
        {1024, 1000, {0, 116, 1024, 768}},  // taller: bars above and below
        {1366, 700, {216, 0, 933, 700}},    // a low screen: smaller
        {512, 600, {0, 108, 512, 384}},     // smaller and taller
        {1, 1, {0, 0, 1, 1}},               // rounded, never beyond the area
        {0, 768, {0, 0, 0, 0}},             // no area, no view
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(stageView(1024, 768, c.areaWidth, c.areaHeight) == c.view)
            << c.areaWidth << "x" << c.areaHeight;
    }
    EXPECT_TRUE(stageView(0, 768, 800, 600) == (SDL_Rect{0, 0, 0, 0}));
}

TEST(StageView, APointOfTheWindowIsTheStagePointDrawnThere) {
    struct Case {
        int areaWidth, areaHeight;
        double x, y, stageX, stageY;
    } cases[] = {
        {1024, 768, 300, 200, 300, 200},
        {2048, 1536, 300, 200, 150, 100},
        {1366, 768, 171, 0, 0, 0},         // the view's corner is the stage's
        {1366, 768, 1195, 768, 1024, 768}, // the far corner too
        {1366, 768, 10, 10, -161, 10},     // over the bar: beyond the stage
        {512, 600, 256, 300, 512, 384},    // the centre is the stage's centre
        {512, 600, 256, 50, 512, -116},
        {0, 0, 40, 30, 40, 30}, // a window of no size shows the stage unscaled
    };
    for (const Case& c : cases) {
        diz::nodes::Point p = stagePointAt(1024, 768, c.areaWidth, c.areaHeight, c.x, c.y);
        EXPECT_DOUBLE_EQ(p.x, c.stageX) << c.areaWidth << "x" << c.areaHeight << " at " << c.x;
        EXPECT_DOUBLE_EQ(p.y, c.stageY) << c.areaWidth << "x" << c.areaHeight << " at " << c.y;
    }
}

TEST(OpeningSize, TheStagesOwnSizeWhenItFitsElseTheLargestOfItsProportionsThatDoes) {
    struct Case {
        int roomWidth, roomHeight;
        SDL_Point size;
    } cases[] = {
        {1920, 1050, {1024, 768}},                          // room to spare: never larger than the stage
        {1024, 768, {1024, 768}},  {1366, 705, {940, 705}}, // a common laptop less its title bar and panel
        {800, 768, {800, 600}},    {0, 0, {1024, 768}},     // no room known
    };
    for (const Case& c : cases) {
        SDL_Point size = openingSize(1024, 768, c.roomWidth, c.roomHeight);
        EXPECT_EQ(size.x, c.size.x) << c.roomWidth << "x" << c.roomHeight;
        EXPECT_EQ(size.y, c.size.y) << c.roomWidth << "x" << c.roomHeight;
    }
}

} // namespace
