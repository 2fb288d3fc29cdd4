/*
 * Registers ApplicationMain's two class-level operations and starts the app. main asks the engine
 * for a window with the settings below and passes a closure that runs the game's main once the
 * window is ready. getAsset forwards to the app's asset table.
 */
#include "app/ApplicationMain.h"
#include "app/AssetTable.h"
#include "com/qarlo/zeltrin/ZeltrinPonu.h"
#include "diz/Lib.h"

DZ_MEMBERS(ApplicationMain){
    DZ_STATIC_OP(ApplicationMain, main),
    DZ_STATIC_OP(ApplicationMain, getAsset),
};
DZ_DEFINE_CLASS(ApplicationMain, "ApplicationMain", nullptr, nullptr);

void ApplicationMain::main() {
    dz::Function* onWindowReady = dz::makeClosure([](std::span<const dz::Value>) {
        com::qarlo::zeltrin::ZeltrinPonu::main();
        return dz::Value();
    });
    diz::Lib::create(onWindowReady, 0, 0, dz::Opt<double>{true, 30}, dz::Opt<int32_t>{true, 0xFFFFFF},
                     dz::Opt<int32_t>{true, diz::Lib::RESIZABLE | diz::Lib::HARDWARE},
                     dz::Opt<dz::String>{true, dz::String("Zeltrin: ponu Lite")},
                     dz::Opt<dz::String>{true, dz::String("com.qarlo.zeltrinponulite")}, nullptr);
}

dz::Value ApplicationMain::getAsset(dz::String name) {
    return app::getAsset(name);
}
