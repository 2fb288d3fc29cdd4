// The identifying marks cannot be seen, yet each still tells its picture apart from every other picture
// at its place, read from the generated files.
#include "diz/installer/AssetTesting.h"
#include <map>

using namespace asset_testing;

namespace {

constexpr int unseen = 3; // levels a channel a mark may differ from the colour around it

using AssetMarks = AssetsFixture;

// The pixels of every image, loaded once for all marks.
const std::map<std::string, Pixels>& everyImage() {
    static const std::map<std::string, Pixels> images = [] {
        std::map<std::string, Pixels> all;
        for (const auto& entry : entries())
            if (entry.type == "image") all.emplace(entry.id, pixelsOf(entry.id));
        return all;
    }();
    return images;
}

TEST_F(AssetMarks, EveryMarkIsWithinThreeLevelsOfTheRingAroundIt) {
    for (const auto& [id, mark] : marks().fields) {
        const Pixels& picture = everyImage().at(id);
        auto x = static_cast<int32_t>(mark["x"].number), y = static_cast<int32_t>(mark["y"].number);
        auto colour = static_cast<uint32_t>(mark["argb"].number);
        for (int32_t ry = y - 1; ry <= y + 2; ++ry)
            for (int32_t rx = x - 1; rx <= x + 2; ++rx) {
                bool block = rx >= x && rx < x + 2 && ry >= y && ry < y + 2;
                ASSERT_TRUE(picture.holds(rx, ry)) << id;
                if (block)
                    EXPECT_EQ(picture.at(rx, ry), colour) << id << " at " << rx << "," << ry;
                else
                    EXPECT_LE(levelsApart(picture.at(rx, ry), colour), unseen)
                        << id << " at " << rx << "," << ry;
            }
    }
}

TEST_F(AssetMarks, NoOtherImageHoldsAMarksColourAtItsPixels) {
    for (const auto& [id, mark] : marks().fields) {
        auto x = static_cast<int32_t>(mark["x"].number), y = static_cast<int32_t>(mark["y"].number);
        auto colour = static_cast<uint32_t>(mark["argb"].number);
        for (const auto& [other, picture] : everyImage()) {
            if (other == id) continue;
            for (int32_t by = y; by < y + 2; ++by)
                for (int32_t bx = x; bx < x + 2; ++bx)
                    if (picture.holds(bx, by)) {
                        EXPECT_NE(picture.at(bx, by), colour) << other << " shows the mark of " << id;
                    }
        }
    }
}

} // namespace
