#pragma once
#include "harness/Script.h"
#include "stage/StageHost.h"

namespace diz::harness {

// Sends the records of a script's touch, mouse or key line, through the same conversion as the
// window's input; false for a line of another kind.
bool sendScriptInput(stage::StageHost& stage, const ScriptCommand& command);

} // namespace diz::harness
