#pragma once
#include "dizrt/native.h"
#include <cstdint>

// The native events the library sends to a stage's handler, kept as plain data until the moment of
// delivery (a queue of them lives in memory the collector does not scan).
namespace diz::stage {

enum EventCode : int32_t {
    etKeyDown = 1,
    etKeyUp = 3,
    etMouseMove = 4,
    etMouseDown = 5,
    etMouseUp = 7,
    etResize = 8,
    etPoll = 9,
    etQuit = 10,
    etFocus = 11,
    etRedraw = 14,
    etTouchBegin = 15,
    etTouchMove = 16,
    etTouchEnd = 17,
    etChange = 19,
    etActivate = 20,
    etDeactivate = 21,
};

enum EventFlag : int32_t {
    efLeftDown = 1,
    efShiftDown = 2,
    efCtrlDown = 4,
    efAltDown = 8,
    efCommandDown = 16,
    efLocationRight = 0x4000,
    efPrimaryTouch = 0x8000,
};

struct StageEvent {
    int32_t type = 0;
    double x = 0;
    double y = 0;
    int32_t value = 0;
    int32_t id = 0;
    int32_t flags = 0;
    int32_t code = 0;
};

// The record the handler reads by name; only the fields that the event's code carries are set.
dz_value makeRecord(const StageEvent& event);

} // namespace diz::stage
