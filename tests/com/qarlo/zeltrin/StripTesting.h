#pragma once
#include "GameTesting.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/ObjectsScroller.h"

namespace game_testing {

// A strip at the top of the stage, its arrows at y 16, tapped by a primary touch as a finger taps it.
template <class Strip> struct StripOnStage : GameStage {
    Strip* strip = new Strip();

    void show() {
        strip->startY = 16;
        root->addChild(strip);
    }
    void tap(double x, double y) {
        touchBegin(0, x, y);
        send({{"type", 17}, {"x", x}, {"y", y}, {"value", 0}, {"id", objectAt(x, y)}, {"flags", 0x8000}});
    }
    void tapLeft() { tap(50, 50); }
    void tapRight() { tap(970, 50); }
    // Frames until a page move begun now has ended.
    void settle() {
        frameAfter(0.25);
        frameAfter(0.3);
    }
    double containerX() { return strip->objectsContainer->dizGetX(); }
    std::pair<double, double> arrowAlphas() {
        return {strip->arrowLeft->dizGetAlpha(), strip->arrowRight->dizGetAlpha()};
    }
};

inline const std::vector<std::string> pageSound{"assets/sounds/buttonTap2.wav"};

} // namespace game_testing
