// The generated asset files, read through the real native library: sizes, clear surrounds of the
// pieces, identifying marks, valid sounds, and the same bytes on every run.
#include "diz/display/BitmapData.h"
#include "diz/installer/AssetTesting.h"
#include "diz/media/Sound.h"
#include <algorithm>
#include <cstring>
#include <set>
#include <spawn.h>
#include <sys/wait.h>

// posix_spawn takes an environment array; the generator is started with this process's
// environment.
extern char** environ;

using namespace asset_testing;
using diz::display::BitmapData;

namespace {

// Prefix matching picks the first row that fits. Specific prefixes such as "cards/crossPromo" must
// sit above the catch-all "cards/" and "ui/" rows.
struct Size {
    std::string_view prefix; // the first row whose prefix starts an id gives its size
    int32_t width, height;
};
constexpr Size sizes[] = {
    {"assets/images/backgrounds/", 1024, 768},
    {"assets/images/cards/crossPromo", 600, 160},
    {"assets/images/cards/info", 600, 420},
    {"assets/images/cards/help", 600, 420},
    {"assets/images/cards/trans", 16, 16},
    {"assets/images/cards/", 254, 320},
    {"assets/images/ui/score_", 1024, 110},
    {"assets/images/ui/ui_topToolbarBG", 1024, 110},
    {"assets/images/ui/ui_bottomToolbarBG", 1024, 110},
    {"assets/images/ui/ui_info", 82, 82},
    {"assets/images/ui/ui_help", 82, 82},
    {"assets/images/ui/ui_left", 82, 80},
    {"assets/images/ui/ui_right", 82, 80},
    {"assets/images/ui/tick", 64, 56},
    {"assets/images/ui/loading", 300, 80},
    {"assets/images/ui/ui_logo", 300, 100},
    {"assets/images/ui/", 58, 58},
    {"assets/images/icons/lowercase/", 55, 80},
    {"assets/images/icons/uppercase/", 86, 80},
    {"assets/images/icons/numbers/", 112, 80},
    {"assets/images/icons/iconSmall", 32, 32},
    {"assets/images/icons/", 64, 64},
    {"assets/images/objects/", 236, 236},
    {"icon.png", 64, 64},
};

// The range of seconds a sound's PCM data must last, inclusive at both ends.
struct Duration {
    std::string_view id; // the sound's name; empty: any spoken letter or number
    double atLeast, atMost;
};
// Lookup takes the first row whose name matches exactly or is empty, so the empty row must stay
// last; find_if then always finds a row.
constexpr Duration durations[] = {
    {"buttonTap", 0.1, 0.2}, {"buttonTap2", 0.1, 0.2}, {"pickUp", 0.05, 0.4},
    {"putDown", 0.05, 0.4},  {"swoosh", 0.05, 0.4},    {"reward1", 0.2, 0.8},
    {"reward2", 0.2, 0.8},   {"applause", 2.0, 3.0},   {"", 0.1, 1.0},
};

// Returned unsigned so the alpha byte can be shifted down with >> 24.
uint32_t pixel(BitmapData* data, int32_t x, int32_t y) {
    return static_cast<uint32_t>(data->getPixel32(x, y));
}

// Reads `bytes` little-endian bytes starting at `at`. For {0x10, 0x00} the loop takes 0x00 first
// and then shifts in 0x10, giving 16.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | b[at + i];
    return value;
}

// The length in seconds of a plain 16-bit mono PCM WAV file (header, format, data), or -1.
double pcmSeconds(const std::vector<uint8_t>& b) {
    // Requires exactly the 44-byte header with nothing else. The RIFF size must equal the file
    // size minus 8, the fmt chunk must be 16 bytes, and the data chunk at offset 36 must hold
    // every remaining byte.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(&b[8], "WAVEfmt ", 8) ||
        le(b, 4, 4) != b.size() - 8 || le(b, 16, 4) != 16 || std::memcmp(&b[36], "data", 4) ||
        le(b, 40, 4) != b.size() - 44)
        return -1;
    uint32_t rate = le(b, 24, 4);
    // Standard WAV fields at fixed offsets: format 1 (PCM) at 20, one channel at 22, byte rate at
    // 28 equal to twice the sample rate, block align 2 at 32 and 16 bits at 34.
    bool pcm16mono = le(b, 20, 2) == 1 && le(b, 22, 2) == 1 && le(b, 34, 2) == 16 && le(b, 32, 2) == 2 &&
                     le(b, 28, 4) == rate * 2;
    // At two bytes per sample, 8820 data bytes at 22050 Hz give 0.2 s. A zero rate returns -1
    // instead of dividing by zero.
    return pcm16mono && rate > 0 ? double(b.size() - 44) / 2 / rate : -1;
}

using AssetFiles = AssetsFixture;

TEST_F(AssetFiles, EveryImageLoadsWithItsSize) {
    for (const auto& entry : entries()) {
        if (entry.type != "image") continue;
        auto size = std::find_if(std::begin(sizes), std::end(sizes),
                                 [&](const Size& s) { return entry.id.starts_with(s.prefix); });
        // ASSERT stops the whole test at the first image that no row covers.
        ASSERT_NE(size, std::end(sizes)) << entry.id;
        BitmapData* data = Assets::getBitmapData(dz::String(entry.id));
        // A null handle means the native library did not load the file.
        ASSERT_FALSE(data->dizHandle.isNull()) << entry.id;
        EXPECT_EQ(data->dizGetWidth(), size->width) << entry.id;
        EXPECT_EQ(data->dizGetHeight(), size->height) << entry.id;
    }
}

TEST_F(AssetFiles, EverySoundIsPlain16BitMonoPcmOfItsLengthAndLoads) {
    for (const auto& entry : entries()) {
        if (entry.type != "sound") continue;
        // Drops the "assets/sounds/" prefix and the four-character extension to get the name
        // looked up in durations.
        std::string name = entry.id.substr(std::strlen("assets/sounds/"));
        name.resize(name.size() - 4);
        auto limit = std::find_if(std::begin(durations), std::end(durations),
                                  [&](const Duration& d) { return d.id == name || d.id.empty(); });
        double seconds = pcmSeconds(fileBytes(assetFolder / entry.id));
        // A file that fails the WAV checks yields -1 and so fails the lower bound.
        EXPECT_GE(seconds, limit->atLeast) << entry.id;
        EXPECT_LE(seconds, limit->atMost) << entry.id;
        diz::media::Sound* sound = Assets::getSound(dz::String(entry.id));
        EXPECT_GT(sound->dizGetLength(), 0) << entry.id;
    }
}

TEST_F(AssetFiles, PiecesOnTheBoardHaveAClearSurroundStoredAsZero) {
    for (const auto& entry : entries()) {
        if (!entry.id.starts_with("assets/images/objects/") || !entry.id.ends_with("_on.png")) continue;
        BitmapData* piece = Assets::getBitmapData(dz::String(entry.id));
        int32_t w = piece->dizGetWidth(), h = piece->dizGetHeight();
        // Samples the four corners, points 2 or 3 pixels in from the middle of each edge, and two
        // points 20 pixels in from opposite corners. Each must be 0 in every channel, not only in
        // alpha.
        const int32_t clear[][2] = {{0, 0},     {w - 1, 0},      {0, h - 1},     {w - 1, h - 1},
                                    {w / 2, 2}, {2, h / 2},      {w / 2, h - 3}, {w - 3, h / 2},
                                    {20, 20},   {w - 21, h - 21}};
        for (auto [x, y] : clear)
            EXPECT_EQ(pixel(piece, x, y), 0u) << entry.id << " at " << x << "," << y;
        // The top byte is alpha, so the centre must be fully opaque.
        EXPECT_EQ(pixel(piece, w / 2, h / 2) >> 24, 0xFFu) << entry.id << " is opaque in the middle";
    }
}

TEST_F(AssetFiles, MarksAreDistinctAndReadBackWhereTheTableSays) {
    const auto& table = marks().fields;
    std::set<uint32_t> colours;
    for (const auto& [id, mark] : table) {
        auto colour = static_cast<uint32_t>(mark["argb"].number);
        colours.insert(colour);
        BitmapData* data = Assets::getBitmapData(dz::String(id));
        auto x = static_cast<int32_t>(mark["x"].number), y = static_cast<int32_t>(mark["y"].number);
        EXPECT_EQ(pixel(data, x, y), colour) << id;
        // Each mark must cover at least (x, y) and its diagonal neighbour.
        EXPECT_EQ(pixel(data, x + 1, y + 1), colour) << id;
    }
    // Equal sizes mean no two marks share a colour.
    EXPECT_EQ(colours.size(), table.size());
    for (const auto& entry : entries()) {
        // Each marked category must have exactly one table row. Every other image, including the
        // cards/trans ones and the remaining ui images, must have none.
        bool marked = entry.id.starts_with("assets/images/objects/") ||
                      entry.id.starts_with("assets/images/icons/") || entry.id == "icon.png" ||
                      entry.id.starts_with("assets/images/ui/score_") ||
                      (entry.id.starts_with("assets/images/cards/") &&
                       !entry.id.starts_with("assets/images/cards/trans"));
        EXPECT_EQ(table.count(entry.id), marked ? 1u : 0u) << entry.id;
    }
}

TEST_F(AssetFiles, TheGeneratorWritesTheSameBytesAgain) {
    std::filesystem::path again = std::filesystem::temp_directory_path() / "assets-again";
    // Cleared first, so leftovers from an earlier run cannot satisfy the comparison.
    std::filesystem::remove_all(again);
    std::string program = DZ_ASSETGEN, folder = again.string();
    char* argv[] = {program.data(), folder.data(), nullptr};
    pid_t pid = -1;
    // posix_spawn does not search PATH, so DZ_ASSETGEN must be the program's path; argv[1] tells
    // it the output folder.
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ), 0);
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The generator must exit normally with status 0 before its files are compared.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const auto& entry : entries())
        EXPECT_TRUE(fileBytes(again / entry.id) == fileBytes(assetFolder / entry.id)) << entry.id;
    std::filesystem::remove_all(again);
}

} // namespace
