#pragma once
// The game screen as a scene dump shows it: outlines, pieces, icons and the score picture.
#include "Player.h"
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Shown {
    std::string name; // the piece's name: "a", "7", ...
    Box box;          // stage bounds of its image
    double alpha;     // opacity as seen, all parents included
};

class Board {
public:
    Board(const Player::Scene& scene, std::string set);

    // Outlines in display order, with the opacity of their filled image.
    std::vector<Shown> outlines;
    std::vector<Shown> pieces;
    std::vector<Shown> icons;
    std::string score; // the score picture's path
    bool overlay;      // the loading picture is up

    const Shown* outline(const std::string& name) const { return find(outlines, name); }
    const Shown* piece(const std::string& name) const { return find(pieces, name); }
    const Shown* icon(const std::string& name) const { return find(icons, name); }
    int filled() const;

private:
    static const Shown* find(const std::vector<Shown>& list, const std::string& name);
};

} // namespace e2e
