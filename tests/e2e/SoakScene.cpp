/*
 * Turns a JSON scene dump into a SceneView by walking the node tree depth first with a Reader that
 * keeps the chain of ancestors. Each node with an image is sorted by its path prefix. An image
 * with positive effective alpha that overlaps the 1024 by 768 stage becomes a target. Object
 * images become outlines or pieces, each tagged with the board container above it; icon images
 * become icons, score images set the score, and the top bar sets toolbarBottom. readScene keeps
 * outlines and pieces only when a score picture was found, and then only those of the last board
 * met.
 */
#include "SoakScene.h"
#include <algorithm>
#include <cstdio>

namespace soak {

namespace {

const std::string objectsFolder = "assets/images/objects/";
const std::string iconsFolder = "assets/images/icons/";
const std::string scorePrefix = "assets/images/ui/score_";
const std::string topBarImage = "assets/images/ui/ui_topToolbarBG.png";

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "assets/images/objects/lowercase/a_on.png" -> "a"
std::string entryName(const std::string& image) {
    size_t slash = image.rfind('/');
    size_t mark = image.rfind('_');
    return image.substr(slash + 1, mark - slash - 1);
}

// The image that an image container shows through its one child, or "".
std::string imageOf(const Json& container) {
    // Only the first child is looked at, and only when it has an image field.
    const auto& children = container["children"].items;
    return !children.empty() && children[0].fields.count("image") ? children[0]["image"].string : "";
}

// True when any direct child, read as an image container, shows an image with that ending; it
// tells an outline's filled picture from a loose piece.
bool hasChildImageEnding(const Json& node, const std::string& end) {
    for (const Json& child : node["children"].items)
        if (endsWith(imageOf(child), end)) return true;
    return false;
}

// x, y, width and height are the node's own fields in its parent's frame, while box comes from
// e2e::boundsOf in stage terms; the id is truncated from the JSON number.
Part partOf(const Json& node, const std::string& name) {
    return {static_cast<int>(node["id"].number),
            name,
            node["x"].number,
            node["y"].number,
            node["width"].number,
            node["height"].number,
            e2e::boundsOf(node)};
}

// Walker state for one dump. path holds pointers into the tree from the root to the current node,
// so they are only valid while visit runs.
struct Reader {
    SceneView view;
    std::vector<const Json*> path;
    int board = 0; // the id of the newest board container met so far
    // Pieces and outlines are paired with the id of the board they were found under, so readScene
    // can keep only the newest board's.
    std::vector<std::pair<int, Part>> pieces;
    std::vector<std::pair<int, Outline>> outlines;

    // up(0) is the current node, up(1) its parent, and so on; callers check path.size() first,
    // since size 5 is needed before up(4) can be asked for.
    const Json& up(size_t n) const { return *path[path.size() - 1 - n]; }

    // Images are handled before children, so targets come out parents first and earlier siblings
    // before later ones.
    void visit(const Json& node, double alpha) {
        path.push_back(&node);
        // Alpha is the product of all ancestors' alphas, forced to 0 below any hidden node: alpha
        // 1 under a parent at 0.5 gives 0.5, and 0 if any ancestor is invisible.
        alpha *= node["alpha"].number * (node["visible"].boolean ? 1 : 0);
        if (node.fields.count("image")) image(node["image"].string, node, alpha);
        for (const Json& child : node["children"].items)
            visit(child, alpha);
        path.pop_back();
    }

    void image(const std::string& image, const Json& node, double alpha) {
        Box box = e2e::boundsOf(node);
        // Any overlap with the stage counts: a box at x -50 that is 60 wide still reaches x 10.
        if (alpha > 0 && box.x < 1024 && box.y < 768 && box.x + box.width > 0 && box.y + box.height > 0)
            view.targets.push_back({image, box});
        if (startsWith(image, objectsFolder) && path.size() >= 5) {
            std::string name = entryName(image);
            // An _off image is an empty outline: the outline node is two levels up and its board
            // three. Each outline resets board, so the last outline visited decides which board is
            // newest.
            if (endsWith(image, "_off.png")) {
                const Json& outline = up(2);
                board = static_cast<int>(up(3)["id"].number);
                Outline o{partOf(outline, name)};
                // The outline is filled when its child showing an _on image has positive alpha and
                // is visible; if several match, the last one decides.
                for (const Json& child : outline["children"].items)
                    if (endsWith(imageOf(child), "_on.png"))
                        o.filled = child["alpha"].number > 0 && child["visible"].boolean;
                outlines.push_back({board, o});
            } else if (endsWith(image, "_on.png") && !hasChildImageEnding(up(2), "_off.png")) {
                pieces.push_back({static_cast<int>(up(4)["id"].number), partOf(up(3), name)});
            }
        } else if (startsWith(image, iconsFolder) && endsWith(image, "_on.png") && path.size() >= 3) {
            // The icon node is two levels up and its coloured container one level up; an icon
            // counts as grey when that container is transparent or hidden.
            Icon icon{partOf(up(2), entryName(image))};
            icon.grey = up(1)["alpha"].number == 0 || !up(1)["visible"].boolean;
            // A later icon with the same name replaces the earlier one, so the last in display
            // order stays.
            std::erase_if(view.game.icons, [&](const Icon& i) { return i.name == icon.name; });
            view.game.icons.push_back(icon);
        } else if (startsWith(image, scorePrefix)) {
            // Any score picture marks the game screen as shown, even a hidden one. Its number is
            // read only when it is visible: "score_12_6.png" yields 12, and the last visible one
            // wins.
            view.game.shown = true;
            int score = -1;
            if (alpha > 0 && std::sscanf(image.c_str() + scorePrefix.size(), "%d_6.png", &score) == 1)
                view.game.score = score;
        } else if (image == topBarImage && path.size() >= 3) {
            // Taken from the bar's grandparent in its parent's frame, not from stage bounds.
            view.game.toolbarBottom = up(2)["y"].number + up(2)["height"].number;
        }
    }
};

} // namespace

// Linear scan for the first match; the pointer stays valid while pieces is unchanged.
const Part* GameView::piece(int id) const {
    for (const Part& p : pieces)
        if (p.id == id) return &p;
    return nullptr;
}

const Outline* GameView::outline(const std::string& name) const {
    for (const Outline& o : outlines)
        if (o.name == name) return &o;
    return nullptr;
}

int GameView::filled() const {
    return static_cast<int>(
        std::count_if(outlines.begin(), outlines.end(), [](const Outline& o) { return o.filled; }));
}

bool GameView::pieceNamed(const std::string& name) const {
    return std::any_of(pieces.begin(), pieces.end(), [&](const Part& p) { return p.name == name; });
}

SceneView readScene(const Json& root) {
    Reader reader;
    // The walk starts with alpha 1 at the root. Icons, targets and toolbarBottom are kept even
    // when the game screen is not shown.
    reader.visit(root, 1);
    SceneView view = std::move(reader.view);
    if (!view.game.shown) return view;
    // Only the newest board counts: an earlier set-up's board may still lie beneath it.
    for (auto& [board, outline] : reader.outlines)
        if (board == reader.board) view.game.outlines.push_back(outline);
    for (auto& [board, piece] : reader.pieces)
        if (board == reader.board) view.game.pieces.push_back(piece);
    return view;
}

} // namespace soak
