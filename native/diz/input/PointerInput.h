#pragma once
#include "stage/StageHost.h"

// Input from the window or a script turned into the stage's event records. The object id is the hit
// test's answer at the point at that moment.
//
// While touch-point input is on, the left button of the mouse acts as one finger: a press, the moves
// while it is held and the release are touch 0, the primary touch; a move with no button held stays a
// mouse move. A press that began a touch ends as one, even if the mode changes in between.
namespace diz::input {

enum class PointerAction { Down, Move, Up };

// `button`: 0 left, 1 middle, 2 right.
stage::StageEvent mouseEvent(stage::StageHost& host, PointerAction action, double x, double y,
                             int32_t button = 0);
stage::StageEvent touchEvent(stage::StageHost& host, PointerAction action, int32_t touchId, double x,
                             double y, bool primary);
// A key goes to the focused object; `charCode` 0 when the key gives no character.
stage::StageEvent keyEvent(stage::StageHost& host, bool down, int32_t keyCode, int32_t charCode);

} // namespace diz::input
