#pragma once
#include "dizrt/native.h"
#include <string>

namespace diz::window {

struct FrameRequest {
    dz_value ready;
    int32_t width;
    int32_t height;
    int32_t flags;
    std::string title;
    std::string package;
    dz_value icon;
};

// The whole run of the application: traces the window asked for, makes the stage (1024 by 768 when 0 by 0 is
// asked for) and a window when there is a display and no headless or scripted run is asked for, calls `ready`
// with the frame's handle, and runs the loop until the program closes. Sounds, transfers, the window and SDL
// are shut down before it returns; a value thrown by the program ends the run the same way and is
// then thrown on to the caller.
void runMainFrame(const FrameRequest& request);

// The stage node of a frame handle, as a node handle; null for anything else.
dz_value frameStage(dz_value frame);

} // namespace diz::window
