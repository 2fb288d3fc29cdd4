#pragma once
#include "window/Run.h"
#include <SDL.h>

namespace diz::window {

// Sends the stage the records for one SDL event of the window: quit, resize, activation, redraw and
// the mouse, fingers, keys and typed text.
void handleWindowEvent(const SDL_Event& event, Run& run);

} // namespace diz::window
