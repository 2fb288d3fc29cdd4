#include "app/ApplicationMain.h"
#include "diz/Lib.h"

DZ_MEMBERS(ApplicationMain){
    DZ_STATIC_OP(ApplicationMain, main),
};
DZ_DEFINE_CLASS(ApplicationMain, "ApplicationMain", nullptr, nullptr);

void ApplicationMain::main() {
    // The game's main class takes over here once it is part of the program; until then the stage
    // stays empty.
    dz::Function* onWindowReady = dz::makeClosure([](std::span<const dz::Value>) { return dz::Value(); });
    diz::Lib::create(onWindowReady, 0, 0, dz::Opt<double>{true, 30}, dz::Opt<int32_t>{true, 0xFFFFFF},
                     dz::Opt<int32_t>{true, diz::Lib::RESIZABLE | diz::Lib::HARDWARE},
                     dz::Opt<dz::String>{true, dz::String("Zeltrin: ponu Lite")},
                     dz::Opt<dz::String>{true, dz::String("com.qarlo.zeltrinponulite")}, nullptr);
}
