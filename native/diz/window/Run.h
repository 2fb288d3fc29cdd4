#pragma once
#include "stage/StageHost.h"

// The application's run inside "diz_create_main_frame": its stage, its window if it has one, and
// whether it has been asked to close.
namespace diz::window {

class SdlWindow;

struct Run {
    stage::StageHost* stage = nullptr;
    SdlWindow* window = nullptr;
    bool scripted = false;
    bool closed = false;
    // Whether the application was last reported active (records 20 and 21 are sent on changes only).
    bool active = true;

    // Ends the run once the present handler call returns; no record is sent after it.
    void close();
    // Delivers what the last handler call queued, then shows in the window what newly drawn frames
    // changed.
    void afterHandler();
    // The quit record, as when the user closes the window.
    void sendQuit();
};

// The run in progress, or null.
Run* currentRun();
void setCurrentRun(Run* run);

// Links are opened only in a windowed run, never in a headless or scripted one.
bool runIsWindowed();
void requestRedraw();
void showCursor(bool show);

} // namespace diz::window

// Exported so that the service stand-in knows whether it may open links.
extern "C" int diz_run_is_windowed(void);
