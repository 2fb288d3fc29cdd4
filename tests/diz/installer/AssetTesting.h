#pragma once
// What the asset tests share: the folder the generator wrote, the manifest reset to its first state,
// trace lines caught from the system log, and the generator's table of marks.
#include "diz/display/BitmapData.h"
#include "diz/installer/AssetRules.h"
#include "diz/installer/Assets.h"
#include "support/Json.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <syslog.h>
#include <vector>

namespace asset_testing {

using diz::installer::Assets;

inline const std::filesystem::path assetFolder = DZ_ASSET_FOLDER;

inline std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every id of the list, with its type.
inline const std::vector<diz::installer::AssetEntry>& entries() {
    static const auto all = diz::installer::assetEntries();
    return all;
}

// The manifest as at start-up: not filled, empty maps.
struct AssetsFixture : testing::Test {
    void SetUp() override { Assets::boot(); }
};

// The system log's lines written while `action` runs, caught from the copy sent to standard error.
template <class Action> std::string traceOf(Action&& action) {
    openlog("assets-test", LOG_PERROR, LOG_USER);
    testing::internal::CaptureStderr();
    action();
    std::string lines = testing::internal::GetCapturedStderr();
    closelog();
    return lines;
}

// A picture's pixels as the program reads them: 0xAARRGGBB, row by row.
struct Pixels {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> argb;

    bool holds(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t at(int32_t x, int32_t y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

inline Pixels pixelsOf(const std::string& id) {
    diz::display::BitmapData* data = Assets::getBitmapData(dz::String(id));
    Pixels pixels{data->dizGetWidth(), data->dizGetHeight(), {}};
    for (int32_t value : data->getVector(data->dizGetRect())->items)
        pixels.argb.push_back(static_cast<uint32_t>(value));
    return pixels;
}

inline int channel(uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

// The largest difference of two colours over the four channels.
inline int levelsApart(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift : {24, 16, 8, 0})
        most = std::max(most, std::abs(channel(a, shift) - channel(b, shift)));
    return most;
}

inline const testing_json::Json& marks() {
    static const testing_json::Json table = [] {
        std::vector<uint8_t> bytes = fileBytes(assetFolder / "assets/marks.json");
        return testing_json::JsonReader::parse(std::string(bytes.begin(), bytes.end()));
    }();
    return table;
}

} // namespace asset_testing
