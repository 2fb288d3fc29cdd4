/*
 * Starts the game: main adds a new instance to the root clip. Its constructor aligns the stage
 * top-left with no scaling, then builds the home screen and adds it to the root clip.
 */
#include "com/qarlo/zeltrin/ZeltrinPonu.h"
#include "com/qarlo/zeltrin/IntroScreen.h"
#include "diz/Lib.h"
#include "diz/display/MovieClip.h"
#include "diz/display/Stage.h"
#include "diz/display/StageAlign.h"
#include "diz/display/StageScaleMode.h"

namespace com::qarlo::zeltrin {

DZ_MEMBERS(ZeltrinPonu){
    DZ_FIELD(ZeltrinPonu, introScreen),
    DZ_METHOD(ZeltrinPonu, initialize),
    DZ_METHOD(ZeltrinPonu, construct),
    DZ_STATIC_OP(ZeltrinPonu, main),
};
DZ_DEFINE_CLASS(ZeltrinPonu, "com.qarlo.zeltrin.ZeltrinPonu", &diz::display::Sprite::info, nullptr);

ZeltrinPonu::ZeltrinPonu() : introScreen(nullptr) {
    initialize();
}

void ZeltrinPonu::main() {
    diz::Lib::dizGetCurrent()->addChild(new ZeltrinPonu());
}

void ZeltrinPonu::initialize() {
    // Getting the stage throws until the stage exists, so main must run after the engine has
    // created it.
    diz::display::Stage* stage = diz::Lib::dizGetCurrent()->dizGetStage();
    stage->dizSetAlign(diz::display::StageAlign::TOP_LEFT);
    stage->dizSetScaleMode(diz::display::StageScaleMode::NO_SCALE);
    construct();
}

// The root clip is on the stage, so the home screen lays itself out inside this call.
void ZeltrinPonu::construct() {
    introScreen = new IntroScreen();
    diz::Lib::dizGetCurrent()->addChild(introScreen);
}

} // namespace com::qarlo::zeltrin
