#include "window/Run.h"
#include "input/PointerInput.h"
#include "window/SdlWindow.h"

namespace diz::window {

namespace {
Run* current = nullptr;
}

void Run::close() {
    closed = true;
    if (stage) stage->stop();
}

void Run::afterHandler() {
    if (!stage) return;
    stage->deliverQueued();
    if (!window) {
        stage->takeFrameDamage();
        return;
    }
    // A window to be painted again (uncovered or resized) shows the display list as it is now.
    if (window->presenter().needsRepaint()) stage->render();
    window->presenter().present(stage->node().frame(), stage->takeFrameDamage());
}

void Run::sendQuit() {
    // With no handler nothing could answer the quit, so the run ends here.
    if (!stage || !stage->hasHandler()) {
        close();
        return;
    }
    // No touch is left open when the program hears the quit.
    input::endTouches(*stage);
    stage->deliverQueued();
    stage->deliver({.type = stage::etQuit});
    afterHandler();
}

Run* currentRun() {
    return current;
}
void setCurrentRun(Run* run) {
    current = run;
}

bool runIsWindowed() {
    return current && current->window && !current->scripted;
}

void requestRedraw() {
    if (current && current->stage) current->stage->queue({.type = stage::etRedraw});
}

void showCursor(bool show) {
    if (current && current->window) current->window->showCursor(show);
}

} // namespace diz::window

extern "C" __attribute__((visibility("default"))) int diz_run_is_windowed(void) {
    return diz::window::runIsWindowed();
}
