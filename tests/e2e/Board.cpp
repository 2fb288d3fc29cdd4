/*
 * Builds a Board from a scene dump. Images under the set's objects folder become outlines (ending
 * "_off.png") or pieces, and "_on.png" images in the icon folder become icons. Each takes its name
 * from between folder and suffix, with stage bounds and visible opacity. The visible score image
 * and the presence of the loading image are recorded as well.
 */
#include "Board.h"

namespace e2e {

namespace {

std::string between(const std::string& path, const std::string& prefix, const std::string& suffix) {
    // For "assets/images/objects/lowercase/a_off.png" with prefix
    // "assets/images/objects/lowercase/" and suffix "_off.png" this gives "a".
    return path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

Board::Board(const Player::Scene& scene, std::string set) {
    const std::string objects = "assets/images/objects/" + set + "/";
    const std::string iconFolder = "assets/images/icons/" + set + "/";
    for (const Json* node : scene.images(objects)) {
        const std::string& image = (*node)["image"].string;
        std::vector<const Json*> path;
        pathTo(scene.root, *node, path);
        if (endsWith(image, "_off.png")) {
            // The outline's filled image is the next child of the outline.
            const Json& outline = *path[path.size() - 3];
            const Json& filled = outline["children"][1]["children"][0];
            outlines.push_back({between(image, objects, "_off.png"), boundsOf(*node), scene.alphaOf(filled)});
        } else if (path[path.size() - 3]->fields.at("children").items.size() == 1) {
            // A dragged piece's image is the only child of its holder.
            pieces.push_back({between(image, objects, "_on.png"), boundsOf(*node), scene.alphaOf(*node)});
        }
    }
    for (const Json* node : scene.images(iconFolder)) {
        const std::string& image = (*node)["image"].string;
        if (endsWith(image, "_on.png"))
            icons.push_back({between(image, iconFolder, "_on.png"), boundsOf(*node), scene.alphaOf(*node)});
    }
    std::vector<const Json*> scores = scene.images("assets/images/ui/score_");
    for (const Json* node : scores)
        if (scene.alphaOf(*node) > 0) score = (*node)["image"].string;
    overlay = !scene.images("assets/images/ui/loading.png").empty();
}

int Board::filled() const {
    int n = 0;
    for (const Shown& outline : outlines)
        n += outline.alpha == 1;
    return n;
}

const Shown* Board::find(const std::vector<Shown>& list, const std::string& name) {
    for (const Shown& item : list)
        if (item.name == name) return &item;
    return nullptr;
}

} // namespace e2e
