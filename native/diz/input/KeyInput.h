#pragma once
#include "stage/StageHost.h"
#include <string_view>

// Keys and typing. A key record goes to the focused object, or to the stage when nothing has the
// focus. Unless a listener cancels a press, the press then edits the focused input text field (moving
// the caret, deleting, a line break in a multiline field); typed text goes into the field; each
// change of its text sends the change record. Fields that are not input fields take no typing.
namespace diz::input {

stage::StageEvent keyEvent(stage::StageHost& host, bool down, int32_t keyCode, int32_t charCode,
                           int32_t flags = 0);
// `typesChar`: the press also types its character (a script's key line; a window reports text apart).
void sendKey(stage::StageHost& host, bool down, int32_t keyCode, int32_t charCode, int32_t flags,
             bool typesChar);
// Text the window reports for the last press.
void sendText(stage::StageHost& host, std::string_view utf8);

} // namespace diz::input
