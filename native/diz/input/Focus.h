#pragma once
#include "nodes/Node.h"
#include "stage/StageHost.h"

namespace diz::text {
class TextContent;
}

// The keyboard focus of a stage: which node keys and typing go to. The program hears every move as a
// focus record; a move the user makes (a press) happens only when the program does not cancel it.
namespace diz::input {

// The records' "value" for a move made with the mouse (or a finger).
constexpr int32_t focusByPointer = 1;

// Asks the program with a focus record, then moves the focus to the node of that id (0: none) unless a
// listener cancelled it or took the node off the stage (the focus then goes to the stage); answers
// whether it moved there. Must not be called inside a handler call.
bool requestFocus(stage::StageHost& host, int32_t id, int32_t how);
// A press on an input text field focuses it and puts its caret at the point; a press anywhere else
// takes the focus away.
void focusOnPress(stage::StageHost& host, int32_t hitId, double x, double y);
// Moves the focus at once and tells the program afterwards (the program's own focus writes); a node
// that is not on the stage cannot take it, so the focus goes to the stage instead.
void setFocus(stage::StageHost& host, int32_t id);
// Called before a node moves to another parent (null: none). When that takes the focus off its stage,
// a focused field hides its caret at once, and the focus is settled once the handler call is over: the
// program moves an object by taking it off and putting it back.
void beforeLeaving(nodes::Node& node, nodes::Node* newParent);
// After a handler call: a focus whose node has left the stage falls back to the stage, and the program
// hears so.
void settleFocus(stage::StageHost& host);

// The focused input text field still on the stage, or null.
text::TextContent* focusedInputField(stage::StageHost& host);

} // namespace diz::input
