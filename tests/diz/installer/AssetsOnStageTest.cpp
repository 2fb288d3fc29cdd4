// Pictures from files on the stage: the scene dump names the file each bitmap shows, and relative ids
// are found against the program's folder whatever the working directory.
#include "diz/display/Bitmap.h"
#include "diz/display/BitmapData.h"
#include "diz/display/list/DisplayFixture.h"
#include "diz/installer/AssetTesting.h"
#include "diz/media/Sound.h"
#include "diz/text/Font.h"
#include "diz/utils/ByteArray.h"
#include "dizrt/Thrown.h"
#include <functional>
#include <unistd.h>

using namespace display_testing;
using diz::display::Bitmap;
using diz::display::BitmapData;
using diz::installer::Assets;

namespace {

struct AssetsOnStage : DisplayFixture {
    void SetUp() override { Assets::boot(); }
    Bitmap* show(BitmapData* data) {
        auto* bitmap = new Bitmap(data, nullptr, false);
        stage->addChild(bitmap);
        return bitmap;
    }
    // The "image" field of each child of the stage, "-" where there is none.
    std::vector<std::string> images() {
        std::vector<std::string> found;
        testing_json::Json tree = scene(stage);
        for (const auto& child : tree["children"].items) {
            auto image = child.fields.find("image");
            found.push_back(image == child.fields.end() ? "-" : image->second.string);
        }
        return found;
    }
};

TEST_F(AssetsOnStage, DumpNamesTheFileEachBitmapShowsAsThePathWasGiven) {
    std::string absolute = (asset_testing::assetFolder / "assets/images/ui/ui_left.png").string();
    show(Assets::getBitmapData("assets/images/ui/tick.png"));
    show(BitmapData::load(dz::String(absolute)));
    show(new BitmapData(4, 4));
    Bitmap* changed = show(Assets::getBitmapData("icon.png"));
    show(nullptr);
    EXPECT_EQ(images(),
              (std::vector<std::string>{"assets/images/ui/tick.png", absolute, "-", "icon.png", "-"}));
    changed->dizSetBitmapData(new BitmapData(2, 2));
    EXPECT_EQ(images()[3], "-");
    changed->dizSetBitmapData(BitmapData::load("assets/images/ui/ui_right.png"));
    EXPECT_EQ(images()[3], "assets/images/ui/ui_right.png");
}

// One way of loading a relative id, and how much it loads: a width, a length, 1 for a sound or a font.
struct RelativeLoad {
    const char* getter;
    std::function<double()> load;
    double expected;
};

TEST_F(AssetsOnStage, RelativeIdsLoadFromAnyWorkingDirectory) {
    const char* tick = "assets/images/ui/tick.png";
    const double tickBytes = double(asset_testing::fileBytes(asset_testing::assetFolder / tick).size());
    const RelativeLoad loads[] = {
        {"getBitmapData", [&] { return double(Assets::getBitmapData(tick)->dizGetWidth()); }, 64},
        {"getBitmapData", [] { return double(Assets::getBitmapData("icon.png")->dizGetWidth()); }, 64},
        {"getBytes",
         [&] {
             diz::utils::ByteArray* bytes = Assets::getBytes(tick);
             return bytes ? double(bytes->length) : 0.0;
         },
         tickBytes},
        {"getText", [&] { return double(Assets::getText(tick).length()); }, tickBytes},
        {"getSound", [] { return double(Assets::getSound("assets/sounds/pickUp.wav")->dizGetLength() > 0); },
         1},
        {"Font.load", [] { return double(!diz::text::Font::load("fixture-fonts/mono.ttf").isNull()); }, 1},
    };
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir("/"), 0);
    // A load that throws counts as -1; the working directory is put back before anything is checked.
    std::vector<double> loaded;
    for (const RelativeLoad& each : loads) {
        try {
            loaded.push_back(each.load());
        } catch (const dz::Thrown&) {
            loaded.push_back(-1);
        }
    }
    ASSERT_EQ(chdir(previous), 0);
    for (size_t i = 0; i < loaded.size(); ++i)
        EXPECT_EQ(loaded[i], loads[i].expected) << loads[i].getter;
}

} // namespace
