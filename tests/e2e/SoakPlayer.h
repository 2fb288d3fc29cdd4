#pragma once
// Plain moves of a player at the running program, by positions read from the scene dump.
#include "SoakScene.h"
#include "ZeltrinRun.h"
#include <optional>
#include <string>

namespace soak {

// The scene as dumped now; nothing when the program no longer answers.
std::optional<SceneView> sceneOf(e2e::ZeltrinSession& session);

// A mouse press and release at the centre of the first shown picture of that image; false when none.
bool press(e2e::ZeltrinSession& session, const SceneView& scene, const std::string& image);

// Presses a set card ("lowercase", "numbers") on the home screen; the game screen then shown, or
// nothing.
std::optional<SceneView> chooseSet(e2e::ZeltrinSession& session, const std::string& card);

// Drags each piece from its icon onto its outline with one finger; the game screen then shown, or
// nothing when a piece or its icon could not be found.
std::optional<SceneView> fillBoard(e2e::ZeltrinSession& session);

// One whole game from the home screen: presses the set card, fills the board and leaves by the exit
// button; true once the home screen is back after a full board.
bool playGame(e2e::ZeltrinSession& session, const std::string& card);

} // namespace soak
