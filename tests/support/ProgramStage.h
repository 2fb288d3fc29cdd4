#pragma once
#include "diz/Lib.h"
#include "diz/Loader.h"
#include "diz/display/MovieClip.h"
#include "diz/display/Stage.h"

namespace support {

// The program's one headless stage with the root clip on it, made on first use on the virtual clock.
// A run has one: the tween engine listens on the first stage it finds, and the multitouch settings
// ask the root clip's stage.
inline diz::display::Stage* programStage() {
    using diz::Lib;
    auto harness = [](const char* name, int argc) { return dz::Value(diz::Loader::load(name, argc)); };
    if (!Lib::dizStage) {
        dz::call(harness("harness_advance_clock", 1), {0});
        Lib::dizSetCurrentStage(
            new diz::display::Stage(dz::call(harness("harness_create_stage", 2), {0, 0}), 0, 0));
    }
    diz::display::MovieClip* root = Lib::dizGetCurrent();
    if (!root->dizGetParent()) Lib::dizStage->addChild(root);
    return Lib::dizStage;
}

} // namespace support
