#pragma once
// Each family of asset files, drawn or synthesised into the output.
#include "Output.h"

namespace assetgen {

void drawPieces(Output& out);   // toolbar icons and board pieces of the three sets
void drawCards(Output& out);    // set cards, promotion cards, info and help cards, fillers
void drawControls(Output& out); // buttons, arrows, tick, loading picture, logo
void drawBars(Output& out);     // tool bars and the seven score pictures
void drawScenes(Output& out);   // the two backgrounds and the application icons
void synthesiseEffects(Output& out);

} // namespace assetgen
