#include "Marks.h"
#include "diz/installer/AssetRules.h"
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace assetgen {

namespace {

// Where the block sits in each kind of picture: on flat colour inside the opaque body, clear of the
// glyph and text, and on a board piece clear of the tick. The first place whose prefix starts the id
// wins.
struct Place {
    std::string_view prefix;
    int x, y;
};
constexpr Place places[] = {
    {"assets/images/objects/", 117, 200},
    {"assets/images/icons/lowercase/", 26, 72},
    {"assets/images/icons/uppercase/", 42, 72},
    {"assets/images/icons/numbers/", 55, 72},
    {"assets/images/icons/iconSmall", 15, 2},
    {"assets/images/icons/icon", 31, 4},
    {"icon.png", 31, 4},
    {"assets/images/cards/crossPromo", 299, 148},
    {"assets/images/cards/info", 299, 404},
    {"assets/images/cards/help", 299, 404},
    {"assets/images/cards/trans", -1, -1}, // the transparent fillers stay wholly clear
    {"assets/images/cards/", 126, 300},
    {"assets/images/ui/score_", 511, 100},
};
constexpr int invisible = 3;  // levels a channel a mark may differ from the colour around it
constexpr int flatSpread = 2; // levels a channel the colour at a mark's place may vary

std::optional<Place> placeOf(const std::string& id) {
    auto place = std::find_if(std::begin(places), std::end(places),
                              [&](const Place& p) { return id.starts_with(p.prefix); });
    if (place == std::end(places) || place->x < 0) return std::nullopt;
    return *place;
}

int channel(Colour c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

bool inBlock(const Place& place, int x, int y) {
    return x >= place.x && x < place.x + 2 && y >= place.y && y < place.y + 2;
}

// The colours a mark may take: each channel within `invisible` levels of every pixel of the block and
// of the ring around it, nearest the block's own colour first.
std::vector<Colour> candidates(const Picture& picture, const Place& place) {
    std::array<int, 3> least{255, 255, 255}, most{0, 0, 0}, low{}, high{};
    for (int y = place.y - 1; y <= place.y + 2; ++y)
        for (int x = place.x - 1; x <= place.x + 2; ++x) {
            if (!picture.holds(x, y) || picture.at(x, y) >> 24 != 0xFF)
                throw std::runtime_error("the mark of " + picture.id + " is not on opaque colour");
            for (int i = 0; i < 3; ++i) {
                least[i] = std::min(least[i], channel(picture.at(x, y), 16 - 8 * i));
                most[i] = std::max(most[i], channel(picture.at(x, y), 16 - 8 * i));
            }
        }
    for (int i = 0; i < 3; ++i) {
        if (most[i] - least[i] > flatSpread)
            throw std::runtime_error("the mark of " + picture.id + " is not on flat colour");
        low[i] = std::max(0, most[i] - invisible);
        high[i] = std::min(255, least[i] + invisible);
    }
    Colour own = picture.at(place.x, place.y);
    auto distance = [&](Colour c) {
        int far = 0, sum = 0;
        for (int shift : {16, 8, 0}) {
            int d = std::abs(channel(c, shift) - channel(own, shift));
            far = std::max(far, d);
            sum += d;
        }
        return std::pair(far, sum);
    };
    std::vector<Colour> colours;
    for (int r = low[0]; r <= high[0]; ++r)
        for (int g = low[1]; g <= high[1]; ++g)
            for (int b = low[2]; b <= high[2]; ++b)
                colours.push_back(0xFF000000u | Colour(r) << 16 | Colour(g) << 8 | Colour(b));
    std::stable_sort(colours.begin(), colours.end(),
                     [&](Colour a, Colour b) { return distance(a) < distance(b); });
    return colours;
}

} // namespace

std::vector<Mark> chooseMarks(const std::vector<Picture>& pictures) {
    std::map<std::string, const Picture*> byId;
    for (const Picture& picture : pictures)
        byId[picture.id] = &picture;
    std::map<const Picture*, Place> marked;
    for (const Picture& picture : pictures)
        if (auto place = placeOf(picture.id); place && picture.png) marked[&picture] = *place;
    // What another picture shows at a pixel: its own colour there, or its own mark, which is chosen
    // unique among the marks.
    auto held = [&](const Picture& other, int x, int y) -> std::optional<Colour> {
        if (!other.holds(x, y)) return std::nullopt;
        auto mark = marked.find(&other);
        if (mark != marked.end() && inBlock(mark->second, x, y)) return std::nullopt;
        return other.at(x, y);
    };
    std::vector<Mark> table;
    std::set<Colour> taken;
    for (const auto& entry : diz::installer::assetEntries()) {
        auto found = byId.find(entry.id);
        if (found == byId.end() || !marked.count(found->second)) continue;
        const Picture& picture = *found->second;
        const Place& place = marked.at(&picture);
        std::set<Colour> shown;
        for (const Picture& other : pictures)
            if (&other != &picture)
                for (int y = place.y; y < place.y + 2; ++y)
                    for (int x = place.x; x < place.x + 2; ++x)
                        if (auto colour = held(other, x, y)) shown.insert(*colour);
        std::vector<Colour> options = candidates(picture, place);
        auto free = std::find_if(options.begin(), options.end(),
                                 [&](Colour c) { return !taken.count(c) && !shown.count(c); });
        if (free == options.end())
            throw std::runtime_error("no colour is left to mark " + picture.id + " unseen and unique");
        taken.insert(*free);
        table.push_back({picture.id, place.x, place.y, *free});
    }
    return table;
}

std::string marksJson(const std::vector<Mark>& marks) {
    std::string out = "{\n";
    for (size_t i = 0; i < marks.size(); ++i) {
        const Mark& m = marks[i];
        out += "  \"" + m.id + "\": {\"x\": " + std::to_string(m.x) + ", \"y\": " + std::to_string(m.y) +
               ", \"argb\": " + std::to_string(m.colour) + "}" + (i + 1 < marks.size() ? ",\n" : "\n");
    }
    return out + "}\n";
}

} // namespace assetgen
