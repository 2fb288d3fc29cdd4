#pragma once
#include "input/TouchTable.h"
#include "stage/StageHost.h"
#include <optional>

// Input from the window or a script turned into the stage's event records. The object id is the hit
// test's answer at the point at that moment.
//
// While touch-point input is on, the left button of the mouse acts as one finger: a press, the moves
// while it is held and the release are a touch (touch 0, the primary one, when no finger is down); a
// move with no button held stays a mouse move. Touches get small ids from the stage's touch table;
// input for a touch that is not live, or beyond the table's size, is dropped.
namespace diz::input {

enum class PointerAction { Down, Move, Up };

// The record for the input, or nothing when it is dropped. `button`: 0 left, 1 middle, 2 right.
std::optional<stage::StageEvent> mouseEvent(stage::StageHost& host, PointerAction action, double x, double y,
                                            int32_t button = 0);
std::optional<stage::StageEvent> touchEvent(stage::StageHost& host, PointerAction action, const TouchKey& key,
                                            double x, double y, std::optional<bool> primary = {});

// Deliver the record; a press of the left button or of the primary touch then moves the focus.
void sendMouse(stage::StageHost& host, PointerAction action, double x, double y, int32_t button = 0);
void sendTouch(stage::StageHost& host, PointerAction action, const TouchKey& key, double x, double y,
               std::optional<bool> primary = {});
// Wheel steps at the pointer: positive away from the user.
void sendWheel(stage::StageHost& host, int32_t steps);

// Ends every live touch; the end records wait in the host's queue, so this is safe inside a handler.
void endTouches(stage::StageHost& host);
// Switching touch-point input on or off ends the touches in progress first.
void setTouchMode(stage::StageHost& host, bool on);

} // namespace diz::input
