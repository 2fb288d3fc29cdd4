#include "window/StageView.h"
#include <algorithm>
#include <cmath>

namespace diz::window {

namespace {

// The scale that fits the stage into the area; 0 when either has no size.
double fitScale(int stageWidth, int stageHeight, int areaWidth, int areaHeight) {
    if (stageWidth <= 0 || stageHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return 0;
    return std::min(double(areaWidth) / stageWidth, double(areaHeight) / stageHeight);
}

} // namespace

SDL_Rect stageView(int stageWidth, int stageHeight, int areaWidth, int areaHeight) {
    const double scale = fitScale(stageWidth, stageHeight, areaWidth, areaHeight);
    const int width = std::min(areaWidth, int(std::lround(stageWidth * scale)));
    const int height = std::min(areaHeight, int(std::lround(stageHeight * scale)));
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

nodes::Point stagePointAt(int stageWidth, int stageHeight, int areaWidth, int areaHeight, double x,
                          double y) {
    const SDL_Rect view = stageView(stageWidth, stageHeight, areaWidth, areaHeight);
    // A stage shown nowhere is taken as shown unscaled at the area's corner.
    if (view.w <= 0 || view.h <= 0) return {x, y};
    return {(x - view.x) * stageWidth / view.w, (y - view.y) * stageHeight / view.h};
}

SDL_Point openingSize(int stageWidth, int stageHeight, int roomWidth, int roomHeight) {
    if (stageWidth <= roomWidth && stageHeight <= roomHeight) return {stageWidth, stageHeight};
    const SDL_Rect view = stageView(stageWidth, stageHeight, roomWidth, roomHeight);
    // With no room known, the stage's own size is the best guess.
    if (view.w <= 0 || view.h <= 0) return {stageWidth, stageHeight};
    return {view.w, view.h};
}

} // namespace diz::window
