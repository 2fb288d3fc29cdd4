#include "Marks.h"
#include "diz/installer/AssetRules.h"
#include <algorithm>

namespace assetgen {

namespace {

// Where the block sits in each kind of picture: inside the opaque body, clear of the glyph, and on a
// board piece clear of the tick. The first place whose prefix starts the id wins.
struct Place {
    std::string_view prefix;
    int x, y;
};
constexpr Place places[] = {
    {"assets/images/objects/", 117, 200},
    {"assets/images/icons/lowercase/", 26, 72},
    {"assets/images/icons/uppercase/", 42, 72},
    {"assets/images/icons/numbers/", 55, 72},
    {"assets/images/icons/iconSmall", 15, 27},
    {"assets/images/icons/icon", 31, 56},
    {"icon.png", 31, 56},
    {"assets/images/cards/crossPromo", 299, 146},
    {"assets/images/cards/info", 299, 404},
    {"assets/images/cards/help", 299, 404},
    {"assets/images/cards/trans", -1, -1}, // the transparent fillers stay wholly clear
    {"assets/images/cards/", 126, 300},
    {"assets/images/ui/score_", 511, 100},
};

std::vector<Mark> build() {
    std::vector<Mark> table;
    uint32_t index = 0;
    for (const auto& entry : diz::installer::assetEntries()) {
        auto place = std::find_if(std::begin(places), std::end(places),
                                  [&](const Place& p) { return entry.id.starts_with(p.prefix); });
        if (place == std::end(places) || place->x < 0) continue;
        // An odd multiplier permutes the 24-bit colours, so distinct indices give distinct colours.
        Colour colour = 0xFF000000u | ((++index * 0x9E3779B1u) & 0xFFFFFFu);
        table.push_back({entry.id, place->x, place->y, colour});
    }
    return table;
}

} // namespace

const std::vector<Mark>& marks() {
    static const std::vector<Mark> table = build();
    return table;
}

const Mark* markFor(std::string_view id) {
    for (const Mark& mark : marks())
        if (mark.id == id) return &mark;
    return nullptr;
}

std::string marksJson() {
    std::string out = "{\n";
    for (size_t i = 0; i < marks().size(); ++i) {
        const Mark& m = marks()[i];
        out += "  \"" + m.id + "\": {\"x\": " + std::to_string(m.x) + ", \"y\": " + std::to_string(m.y) +
               ", \"argb\": " + std::to_string(m.colour) + "}" + (i + 1 < marks().size() ? ",\n" : "\n");
    }
    return out + "}\n";
}

} // namespace assetgen
