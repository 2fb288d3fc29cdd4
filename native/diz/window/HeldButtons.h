#pragma once
#include <SDL.h>

namespace diz::window {

// SDL counts a mouse button as held until it sees the button's release, and drops a press of a button
// it counts as held. A button let go while the window was minimised or had lost the pointer never
// reports its release, so the first press after the window came back would be lost. While watched, each
// time the window is restored, shown or focused SDL is handed a release for every button it counts as
// held that the pointer no longer holds, before the events queued after it; the release arrives as an
// ordinary event, at the pointer's last place in the window. Only the X11 video driver gives a way to
// do this; elsewhere nothing changes.
void watchButtonsLetGoElsewhere(SDL_Window* window);
void unwatchButtonsLetGoElsewhere(SDL_Window* window);

} // namespace diz::window
