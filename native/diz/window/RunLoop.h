#pragma once
#include "window/Run.h"

namespace diz::window {

// The loop of a run on the real clock, with or without a window: it sleeps until an event arrives or
// the wake-up time passes, and sends the poll record when it has passed. Between two window events
// it looks at the wake-up time again, so a stream of input cannot hold polls back.
void runRealTime(Run& run);

} // namespace diz::window
