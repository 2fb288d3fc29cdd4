#include "window/RunLoop.h"
#include "core/Clock.h"
#include "stage/WakeTime.h"
#include "window/QuitSignals.h"
#include "window/SdlWindow.h"
#include "window/WindowEvents.h"

namespace diz::window {

namespace {

// A window wakes at least this often to notice a quit signal, since SDL's wait does not return on
// one. Without a window the wait ends on the signal itself.
constexpr int windowWaitCap = 250;
constexpr int headlessWaitCap = 3600 * 1000;

} // namespace

void runRealTime(Run& run) {
    while (!run.closed) {
        run.afterHandler();
        if (quitSignalled()) {
            run.sendQuit();
            break;
        }
        double now = core::clockSeconds();
        double deadline = run.stage->wakeDeadline();
        if (deadline <= now) {
            run.stage->poll();
            continue;
        }
        if (run.window) {
            if (auto event = run.window->nextEvent()) {
                handleWindowEvent(*event, run);
                continue;
            }
            run.window->wait(stage::waitMilliseconds(deadline, now, windowWaitCap));
        } else {
            waitForQuitSignal(stage::waitMilliseconds(deadline, now, headlessWaitCap));
        }
    }
}

} // namespace diz::window
