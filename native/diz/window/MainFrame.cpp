#include "window/MainFrame.h"
#include "bitmap/Surface.h"
#include "core/Clock.h"
#include "core/Shutdown.h"
#include "core/Values.h"
#include "harness/ScriptRun.h"
#include "harness/Trace.h"
#include "nodes/NodeHandle.h"
#include "window/QuitSignals.h"
#include "window/RunLoop.h"
#include "window/SdlWindow.h"
#include <cstdlib>
#include <exception>

namespace diz::window {

namespace {

bool nonEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool displayAvailable() {
    return nonEmpty("DISPLAY") || nonEmpty("WAYLAND_DISPLAY");
}

void releaseStage(void* pointer) {
    static_cast<nodes::StageNode*>(pointer)->release();
}

dz_value makeFrameHandle(nodes::StageNode* stage) {
    stage->retain();
    return dz_handle_new(native::FrameHandle, stage, &releaseStage);
}

void setIconImage(SdlWindow& window, dz_value icon) {
    bitmap::Surface* surface = bitmap::surfaceFrom(icon);
    if (!surface) return;
    cairo_surface_t* image = surface->image();
    cairo_surface_flush(image);
    SDL_Surface* sdl = SDL_CreateRGBSurfaceFrom(cairo_image_surface_get_data(image), surface->width(),
                                                surface->height(), 32, cairo_image_surface_get_stride(image),
                                                0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    window.setIcon(sdl);
    if (sdl) SDL_FreeSurface(sdl);
}

void runLoop(Run& run, const char* script, dz_value ready, dz_value frame) {
    dz_call(ready, &frame, 1);
    run.afterHandler();
    if (script)
        harness::runScript(run, script);
    else
        runRealTime(run);
}

void traceWindow(const FrameRequest& request) {
    using harness::jsonString;
    harness::traceLine(
        "window", "width=" + std::to_string(request.width) + " height=" + std::to_string(request.height) +
                      " flags=" + std::to_string(request.flags) + " title=" + jsonString(request.title) +
                      " package=" + jsonString(request.package));
}

} // namespace

void runMainFrame(const FrameRequest& request) {
    // A trace asked for and not to be had: the run does not start, and the exit status says why.
    if (!harness::openTrace()) return;
    const char* script = nonEmpty("DIZ_SCRIPT") ? std::getenv("DIZ_SCRIPT") : nullptr;
    if (script) core::useVirtualClock();
    // Before the first trace line, so a trace pipe whose reader has gone is a failed write.
    installQuitSignals();
    traceWindow(request);
    auto* stage = new nodes::StageNode(request.width, request.height);
    dz_value frame = makeFrameHandle(stage);

    Run run;
    run.stage = &stage::StageHost::of(*stage);
    run.scripted = script != nullptr;
    std::unique_ptr<SdlWindow> window;
    if (!script && !std::getenv("DIZ_HEADLESS") && displayAvailable())
        window = SdlWindow::open(stage->stageWidth(), stage->stageHeight(), request.flags, request.title);
    if (window) setIconImage(*window, request.icon);
    run.window = window.get();
    // Without a window, sound goes to SDL's silent driver: no device is opened and none is needed.
    if (!window) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);

    setCurrentRun(&run);
    // The program's thrown values are caught here, in our own frames, and thrown on after shutdown.
    std::exception_ptr thrown;
    try {
        runLoop(run, script, request.ready, frame);
    } catch (...) {
        thrown = std::current_exception();
    }
    run.close();
    restoreQuitSignals();
    core::runShutdownHooks();
    window.reset();
    SDL_Quit();
    setCurrentRun(nullptr);
    if (thrown) std::rethrow_exception(thrown);
}

dz_value frameStage(dz_value frame) {
    auto* stage = static_cast<nodes::StageNode*>(dz_handle_pointer(frame, native::FrameHandle));
    return stage ? nodes::makeNodeHandle(stage) : dz_null();
}

} // namespace diz::window
