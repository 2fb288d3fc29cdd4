// The library's entry for the application: the main frame and its run, closing, the clock, links,
// the asset folder and the window icon.
#include "core/AssetPath.h"
#include "core/Clock.h"
#include "core/OpenAddress.h"
#include "core/Primitives.h"
#include "core/Values.h"
#include "harness/Trace.h"
#include "window/MainFrame.h"
#include "window/Run.h"
#include "window/SdlWindow.h"

namespace {

using diz::harness::jsonString;
using diz::native::text;

dz_value createMainFrame(const dz_value* args, int32_t count) {
    // Missing arguments read as null, in FrameRequest's order: ready, width, height, flags, title,
    // package, icon.
    auto arg = [&](int32_t i) { return i < count ? args[i] : dz_null(); };
    diz::window::FrameRequest request{
        arg(0), dz_to_int(arg(1)), dz_to_int(arg(2)), dz_to_int(arg(3)), text(arg(4)), text(arg(5)), arg(6)};
    // One run at a time: a frame asked for from inside the run is refused.
    if (!diz::window::currentRun()) diz::window::runMainFrame(request);
    // When runMainFrame returns, the whole run has ended and been shut down.
    return dz_null();
}

dz_value getFrameStage(dz_value frame) {
    return diz::window::frameStage(frame);
}

// Traces a "close" line, then closes the current run; outside a run it does nothing else.
dz_value close() {
    diz::harness::traceLine("close");
    if (diz::window::Run* run = diz::window::currentRun()) run->close();
    return dz_null();
}

// Closes the run like close, but leaves no trace line.
dz_value terminate() {
    if (diz::window::Run* run = diz::window::currentRun()) run->close();
    return dz_null();
}

dz_value timeStamp() {
    return dz_float(diz::core::clockSeconds());
}

dz_value getUrl(dz_value address) {
    if (dz_is_null(address)) return dz_null();
    std::string url = text(address);
    // The address is traced each time, but opened only when the run is windowed, so scripted and
    // headless runs record it without opening anything.
    diz::harness::traceLine("url", jsonString(url));
    if (diz::window::runIsWindowed()) diz::core::openAddress(url);
    return dz_null();
}

dz_value setAssetBase(dz_value folder) {
    diz::core::setAssetBase(text(folder));
    return dz_null();
}

dz_value setIcon(dz_value path) {
    diz::window::setWindowIcon(diz::core::resolveAssetPath(text(path)));
    return dz_null();
}

} // namespace

using diz::native::prim;

// Binds each name the program calls to its function here.
DIZ_PRIMITIVE_TABLE(frame, prim<&createMainFrame>("diz_create_main_frame"),
                    prim<&getFrameStage>("diz_get_frame_stage"), prim<&close>("diz_close"),
                    prim<&terminate>("diz_terminate"), prim<&timeStamp>("diz_time_stamp"),
                    prim<&getUrl>("diz_get_url"), prim<&setAssetBase>("diz_set_asset_base"),
                    prim<&setIcon>("diz_set_icon"))
