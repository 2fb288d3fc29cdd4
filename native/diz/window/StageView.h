#pragma once
#include "nodes/Affine.h"
#include <SDL.h>

// How the window shows the stage: as large as the window allows with the stage's proportions kept,
// centred, with bars on the two other sides. The stage keeps the size the program laid out for.
namespace diz::window {

// The stage's place in an area (a window, in its points or its pixels), in whole units of the area.
SDL_Rect stageView(int stageWidth, int stageHeight, int areaWidth, int areaHeight);

// The stage point drawn at a point of the area, so that a press lands on what is shown under it.
nodes::Point stagePointAt(int stageWidth, int stageHeight, int areaWidth, int areaHeight, double x, double y);

// The window size to open on a screen with the given room: the stage's own size when it fits, else the
// largest size of the stage's proportions that does.
SDL_Point openingSize(int stageWidth, int stageHeight, int roomWidth, int roomHeight);

} // namespace diz::window
