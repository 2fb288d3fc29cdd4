#pragma once
// What the random run needs to know of a scene dump: the game screen's pieces, outlines, icons and
// score, and every picture that a finger could press.
#include "Scene.h"
#include <string>
#include <vector>

namespace soak {

using e2e::Box;
using testing_json::Json;

struct Part {
    int id = 0;
    std::string name;                           // the set entry: "a", "7", ...
    double x = 0, y = 0, width = 0, height = 0; // as the program reads them (the parent's frame)
    Box box;                                    // stage bounds
};

struct Icon : Part {
    bool grey = false; // its coloured image is hidden
};

struct Outline : Part {
    bool filled = false; // its filled image shows
};

// A picture that a press could reach, by the image it shows.
struct Target {
    std::string image;
    Box box;
};

struct GameView {
    bool shown = false;       // the game screen is on the stage
    int score = -1;           // from the score picture; -1 when none or unreadable
    std::vector<Part> pieces; // the board's pieces, bottom to top
    std::vector<Outline> outlines;
    std::vector<Icon> icons;
    double toolbarBottom = 0; // the top bar's y plus its height

    const Part* piece(int id) const;
    const Outline* outline(const std::string& name) const;
    int filled() const;
    // Whether a piece of that name lies on the board.
    bool pieceNamed(const std::string& name) const;
};

struct SceneView {
    GameView game;
    std::vector<Target> targets; // shown pictures inside the stage, in display order
};

SceneView readScene(const Json& root);

} // namespace soak
