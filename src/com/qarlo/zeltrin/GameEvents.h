#pragma once
#include <string_view>

// The types of the events that the game's components dispatch on themselves for their listeners.
namespace com::qarlo::zeltrin::GameEvents {

// A set card was pressed: [0] the card's "mouseDown" event.
inline constexpr std::string_view START_GAME = "startGame";
// The player left the game screen: [0] the page of the set-card strip to show on return.
inline constexpr std::string_view END_GAME = "endGame";
// A finger went down on a toolbar icon, relayed by the strip with the same list: [0] the icon,
// [1] a record with "stageX", "stageY", "touchPointID", "config", "index" and "rotationAmount".
inline constexpr std::string_view ON_OBJECT_DOWN = "onObjectDown";
// A piece was put down unrotated: [0] the piece.
inline constexpr std::string_view CORRECT_ANSWER = "correctAnswer";
// A board outline was filled; a plain event without parameters.
inline constexpr std::string_view PLACED_OBJECT = "placedObject";

} // namespace com::qarlo::zeltrin::GameEvents
