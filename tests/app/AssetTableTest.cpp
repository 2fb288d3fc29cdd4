// The application entry's asset lookup: every listed id by the loader of its type, and null, without
// a trace line, for every other name.
#include "app/AssetTable.h"
#include "diz/display/BitmapData.h"
#include "diz/installer/AssetRules.h"
#include "diz/installer/Assets.h"
#include "diz/media/Sound.h"
#include <gtest/gtest.h>
#include <syslog.h>

using diz::display::BitmapData;
using diz::installer::Assets;
using diz::media::Sound;

namespace {

enum class Kind { None, Image, Sound };

Kind kindOf(const dz::Value& value) {
    if (auto* data = dynamic_cast<BitmapData*>(value.object()))
        return data->dizHandle.isNull() ? Kind::None : Kind::Image;
    if (auto* sound = dynamic_cast<Sound*>(value.object()))
        return sound->dizHandle.isNull() ? Kind::None : Kind::Sound;
    return Kind::None;
}

struct GetAsset : testing::Test {
    void SetUp() override { Assets::boot(); }
};

TEST_F(GetAsset, NamesAndWhatTheyGive) {
    struct Case {
        dz::String name;
        Kind kind;
    };
    const Case cases[] = {
        {"assets/images/ui/tick.png", Kind::Image},
        {"assets/sounds/swoosh.wav", Kind::Sound},
        {"icon.png", Kind::Image},
        {"assets/images/icons/icon.png", Kind::Image},
        {"assets/images/objects/numbers/0_on.png", Kind::Image},
        {"ASSETS/SOUNDS/SWOOSH.WAV", Kind::None},
        {"assets/sounds/Swoosh.wav", Kind::None},
        {"assets/sounds/0.wav", Kind::None},
        {"assets/sounds/swoosh.wav ", Kind::None},
        {"assets/sounds/", Kind::None},
        {"", Kind::None},
        {dz::String(), Kind::None},
    };
    openlog("asset-table-test", LOG_PERROR, LOG_USER);
    testing::internal::CaptureStderr();
    for (const Case& c : cases)
        EXPECT_EQ(kindOf(app::getAsset(c.name)), c.kind) << c.name.view();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a name that is not an id writes no trace line";
    closelog();
}

TEST_F(GetAsset, EveryListedIdLoadsByItsType) {
    for (const auto& entry : diz::installer::assetEntries())
        EXPECT_EQ(kindOf(app::getAsset(dz::String(entry.id))),
                  entry.type == "sound" ? Kind::Sound : Kind::Image)
            << entry.id;
}

// The table is fixed: a type changed in the manifest's map leaves the row's loader as it was, and that
// loader then misses.
TEST_F(GetAsset, RowsKeepTheirLoaderWhateverTheManifestMapsSay) {
    Assets::initialize();
    Assets::resourceTypes->set("assets/images/ui/tick.png", "sound");
    EXPECT_EQ(kindOf(app::getAsset("assets/images/ui/tick.png")), Kind::None);
    EXPECT_EQ(kindOf(app::getAsset("assets/sounds/swoosh.wav")), Kind::Sound);
}

} // namespace
