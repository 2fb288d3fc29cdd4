#pragma once
// Follows the game screen from step to step of a random run and checks what every step did: the score
// against the filled outlines, each piece held by one touch or lying still, the sounds against what
// the step could have caused, and the grey icons against the pieces that are out.
#include "SoakScene.h"
#include <map>
#include <string>
#include <vector>

namespace soak {

// A touch of the run: 0 is the mouse, 1 to 5 are fingers.
using Key = int;

struct Action {
    enum class Kind { Begin, Move, End, None } kind = Kind::None;
    Key key = 0;
    double fromX = 0, fromY = 0; // where the touch was before (Move, End)
    double x = 0, y = 0;
};

class TouchModel {
public:
    // Checks the scene after one step against the one before and learns what each touch now holds.
    // `sounds` are the sound files the step played ("pickUp.wav", "a.wav", ...). Answers the faults.
    std::vector<std::string> step(const Action& action, const SceneView& now,
                                  const std::vector<std::string>& sounds);

    // The piece the touch holds on the board, or 0.
    int held(Key key) const;
    const GameView& game() const { return game_; }

private:
    void checkScore(const GameView& now, std::vector<std::string>& faults) const;
    void checkIcons(const GameView& now, std::vector<std::string>& faults) const;
    void followBoard(const Action& action, const GameView& now, const std::vector<std::string>& sounds,
                     std::vector<std::string>& faults);

    GameView game_;
    std::map<Key, int> holds_;
};

} // namespace soak
