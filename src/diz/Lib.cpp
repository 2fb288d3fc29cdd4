/*
 * Bridges the engine to its native library. create asks for the main window and passes a callback
 * that, once the window exists, builds the stage on it, attaches the root clip and calls the
 * application back. boot loads three native functions when the class is set up. The root clip and
 * the stage are shared statics: the clip can be made first and join the stage later, while reading
 * the stage before it exists throws. Closing, quitting, opening links, setting the asset folder
 * and setting the icon are each a single native call.
 */
#include "diz/Lib.h"
#include "diz/Loader.h"
#include "diz/StaticProperty.h"
#include "diz/Timer.h"
#include "diz/display/BitmapData.h"
#include "diz/display/ManagedStage.h"
#include "diz/display/MovieClip.h"
#include "diz/display/Stage.h"
#include "dizrt/Thrown.h"

namespace diz {

DZ_MEMBERS(Lib){
    DZ_STATIC(Lib, FULLSCREEN),
    DZ_STATIC(Lib, BORDERLESS),
    DZ_STATIC(Lib, RESIZABLE),
    DZ_STATIC(Lib, HARDWARE),
    DZ_STATIC(Lib, VSYNC),
    DZ_STATIC(Lib, HW_AA),
    DZ_STATIC(Lib, HW_AA_HIRES),
    DZ_STATIC(Lib, sIsInit),
    DZ_STATIC(Lib, initWidth),
    DZ_STATIC(Lib, initHeight),
    DZ_STATIC(Lib, dizMainFrame),
    DZ_STATIC(Lib, dizStage),
    DZ_STATIC(Lib, dizCurrent),
    DZ_STATIC(Lib, diz_get_frame_stage),
    DZ_STATIC(Lib, diz_set_asset_base),
    DZ_STATIC(Lib, diz_get_url),
    DIZ_STATIC_PROPERTY_RO(Lib, current, dizGetCurrent),
    DIZ_STATIC_PROPERTY_RO(Lib, stage, dizGetStage),
    DZ_STATIC_OP(Lib, close),
    DZ_STATIC_OP(Lib, create),
    DZ_STATIC_OP(Lib, createManagedStage),
    DZ_STATIC_OP(Lib, exit),
    DZ_STATIC_OP(Lib, forceClose),
    DZ_STATIC_OP(Lib, getTimer),
    DZ_STATIC_OP(Lib, getURL),
    DZ_STATIC_OP(Lib, dizGetCurrent),
    DZ_STATIC_OP(Lib, dizGetStage),
    DZ_STATIC_OP(Lib, dizSetCurrentStage),
    DZ_STATIC_OP(Lib, postUICallback),
    DZ_STATIC_OP(Lib, setAssetBase),
    DZ_STATIC_OP(Lib, setIcon),
};
DZ_DEFINE_CLASS(Lib, "diz.Lib", nullptr, &Lib::boot);

void Lib::boot() {
    diz_get_frame_stage = dz::Value(Loader::load("diz_get_frame_stage", 1));
    diz_set_asset_base = dz::Value(Loader::load("diz_set_asset_base", 1));
    diz_get_url = dz::Value(Loader::load("diz_get_url", 1));
}

namespace {

dz::Value fn(dz::Function* f) {
    return dz::Value(static_cast<dz::Object*>(f));
}

// What the native library calls once the window exists: the stage on the window's stage node, set up
// as the application asked, and then the application itself.
dz::Function* mainFrameCallback(dz::Function* onReady, int32_t width, int32_t height, double frameRate,
                                int32_t color) {
    return dz::makeClosure([=](std::span<const dz::Value> args) {
        // The first argument is the native frame; it is kept and used to look up the node the
        // stage is built on.
        Lib::dizMainFrame = dz::arg(args, 0);
        dz::Value node = dz::call(Lib::diz_get_frame_stage, {Lib::dizMainFrame});
        auto* stage = new display::Stage(node, width, height);
        Lib::dizStage = stage;
        stage->dizSetFrameRate(frameRate);
        stage->dizSetBG(dz::Value(color));
        // The stage's quit handler is Lib's close by default, and exit calls it.
        stage->onQuit = new dz::StaticFunction(Lib::info.find("close"));
        // A root clip made before the window existed is attached here, before the application's
        // callback runs, so whatever the application adds to it reaches the stage.
        if (Lib::dizCurrent) stage->addChild(Lib::dizCurrent);
        dz::call(fn(onReady));
        return dz::Value();
    });
}

} // namespace

void Lib::create(dz::Function* onReady, int32_t width, int32_t height, dz::Opt<double> frameRate,
                 dz::Opt<int32_t> color, dz::Opt<int32_t> flags, dz::Opt<dz::String> title,
                 dz::Opt<dz::String> packageId, display::BitmapData* icon) {
    // A second call throws; the flag is set before any native call is made.
    if (sIsInit)
        dz::throwString("diz.Lib.create called multiple times. This function is automatically called by the "
                        "project code.");
    sIsInit = true;
    initWidth = width;
    initHeight = height;
    dz::Value createMainFrame(Loader::load("diz_create_main_frame", -1));
    dz::Function* callback =
        mainFrameCallback(onReady, width, height, frameRate.or_(60.0), color.or_(0xFFFFFF));
    // Defaults are 60 frames per second, a 0xFFFFFF background and flags 0x0F, which is
    // FULLSCREEN, BORDERLESS, RESIZABLE and HARDWARE together (1+2+4+8). The title defaults to DIZ
    // and the package id to an empty string, and no icon passes an empty value.
    dz::call(createMainFrame, {fn(callback), width, height, flags.or_(0x0F), title.or_(dz::String("DIZ")),
                               packageId.or_(dz::String("")), icon ? icon->dizHandle : dz::Value()});
}

display::MovieClip* Lib::dizGetCurrent() {
    if (!dizCurrent) {
        dizCurrent = new display::MovieClip();
        // Without a stage, the new clip stays detached until the main-frame callback adds it.
        if (dizStage) dizStage->addChild(dizCurrent);
    }
    return dizCurrent;
}

display::Stage* Lib::dizGetStage() {
    // Throws until create's callback or createManagedStage has set a stage.
    if (!dizStage) dz::throwString("Error : stage can't be accessed until init is called");
    return dizStage;
}

// Records the size and installs a stage without a native window; unlike the callback, it does not
// attach the root clip.
display::ManagedStage* Lib::createManagedStage(int32_t width, int32_t height) {
    initWidth = width;
    initHeight = height;
    auto* stage = new display::ManagedStage(width, height);
    dizStage = stage;
    return stage;
}

void Lib::dizSetCurrentStage(display::Stage* stage) {
    // Only replaces the shared pointer; the root clip is not moved to the new stage.
    dizStage = stage;
}

void Lib::close() {
    dz::call(dz::Value(Loader::load("diz_close", 0)));
}

void Lib::forceClose() {
    dz::call(dz::Value(Loader::load("diz_terminate", 0)));
}

void Lib::exit() {
    display::Stage* stage = dizGetStage();
    // Runs the stage's quit handler if it has one; with no stage, the lookup throws first.
    if (stage->onQuit) dz::call(fn(stage->onQuit));
}

// The native clock starts near 0, so its milliseconds stay within an Int for weeks; the conversion
// gives 0 rather than an undefined value beyond that.
int32_t Lib::getTimer() {
    return dz::doubleToInt(Timer::stamp() * 1000);
}

void Lib::getURL(dz::Object* request, dz::String target) {
    // Only the request's url field reaches the native call.
    if (!request) dz::throwString("Lib.getURL : null request");
    dz::call(diz_get_url, {request->getFieldByName("url")});
}

void Lib::setAssetBase(dz::String folder) {
    dz::call(diz_set_asset_base, {folder});
}

void Lib::setIcon(dz::String path) {
    // The native function is loaded on each call rather than at boot.
    dz::call(dz::Value(Loader::load("diz_set_icon", 1)), {path});
}

void Lib::postUICallback(dz::Function* callback) {
    // Runs the callback at once, before returning.
    dz::call(fn(callback));
}

} // namespace diz
