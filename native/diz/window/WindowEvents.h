#pragma once
#include "window/Run.h"
#include <SDL.h>

namespace diz::window {

// Sends the stage the records for one SDL event of the window: quit, activation, redraw, the mouse
// and fingers at the stage points drawn under them, keys and typed text. A resized window shows the
// same stage at another scale.
void handleWindowEvent(const SDL_Event& event, Run& run);

} // namespace diz::window
