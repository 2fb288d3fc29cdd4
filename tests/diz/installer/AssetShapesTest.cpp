// Shapes of the generated pictures as a person sees them: nothing cut by a picture's bounds or its
// outline, nothing hidden under a button, letters of a word on one line.
#include "diz/installer/AssetTesting.h"

using namespace asset_testing;

namespace {

using AssetShapes = AssetsFixture;

int alphaOf(uint32_t argb) {
    return channel(argb, 24);
}

TEST_F(AssetShapes, PicturesOnAClearGroundKeepTheirOutermostPixelsClear) {
    for (const char* id :
         {"assets/images/ui/loading.png", "assets/images/ui/tick.png", "assets/images/ui/ui_logo.png",
          "assets/images/ui/ui_info.png", "assets/images/ui/ui_help.png", "assets/images/ui/ui_left.png",
          "assets/images/ui/ui_right.png", "assets/images/ui/ui_exit.png", "assets/images/ui/ui_reset.png",
          "assets/images/ui/ui_shuffle.png", "assets/images/ui/ui_close.png",
          "assets/images/ui/ui_play.png"}) {
        Pixels picture = pixelsOf(id);
        for (int32_t y = 0; y < picture.height; ++y)
            for (int32_t x = 0; x < picture.width; ++x)
                if (x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1) {
                    EXPECT_EQ(alphaOf(picture.at(x, y)), 0) << id << " at " << x << "," << y;
                }
    }
}

// A rounded square with or without a band across it: its clear corners mirror from top to bottom.
TEST_F(AssetShapes, TheApplicationIconsBandsStayInsideTheirRoundedCorners) {
    for (const char* id :
         {"assets/images/icons/icon.png", "assets/images/icons/iconLite.png",
          "assets/images/icons/iconSmall.png", "assets/images/icons/iconSmallLite.png", "icon.png"}) {
        Pixels icon = pixelsOf(id);
        for (int32_t y = 0; y < icon.height; ++y)
            for (int32_t x = 0; x < icon.width; ++x)
                EXPECT_NEAR(alphaOf(icon.at(x, y)), alphaOf(icon.at(x, icon.height - 1 - y)), 32)
                    << id << " at " << x << "," << y;
    }
}

// Columns of ink, each run of inked columns a letter or letters that touch: every run ends on one line.
TEST_F(AssetShapes, TheLogosLettersStandOnOneBaseline) {
    Pixels logo = pixelsOf("assets/images/ui/ui_logo.png");
    std::vector<int32_t> bottoms;
    bool inRun = false;
    for (int32_t x = 0; x < logo.width; ++x) {
        int32_t bottom = -1;
        for (int32_t y = 0; y < logo.height; ++y)
            if (alphaOf(logo.at(x, y)) >= 128) bottom = y;
        if (bottom >= 0 && !inRun) bottoms.push_back(bottom);
        if (bottom >= 0) bottoms.back() = std::max(bottoms.back(), bottom);
        inRun = bottom >= 0;
    }
    ASSERT_FALSE(bottoms.empty());
    auto [lowest, highest] = std::minmax_element(bottoms.begin(), bottoms.end());
    EXPECT_LE(*highest - *lowest, 2);
}

// The info and help buttons lie over the home background's top corners (at 11,15 and 931,15, 82 by
// 82): there the background is plain sky, one colour in each row, so nothing drawn hides under them.
TEST_F(AssetShapes, NothingOfTheHomeBackgroundHidesUnderTheInfoAndHelpButtons) {
    Pixels background = pixelsOf("assets/images/backgrounds/introBG.jpg");
    for (int32_t left : {11, 931})
        for (int32_t y = 15; y < 15 + 82; ++y)
            for (int32_t x = left; x < left + 82; ++x)
                EXPECT_LE(levelsApart(background.at(x, y), background.at(left, y)), 6)
                    << "at " << x << "," << y;
}

} // namespace
