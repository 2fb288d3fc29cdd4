#pragma once
#include "input/TouchTable.h"
#include "stage/StageHost.h"

namespace diz::input {

// What input conversion remembers for one stage besides the host's own mouse state.
struct InputState {
    TouchTable touches;
    // A key press the program cancelled also swallows the text the window reports for it.
    bool keyCancelled = false;
};

// Made on first use and kept, like the stage's host.
InputState& inputOf(stage::StageHost& host);

} // namespace diz::input
