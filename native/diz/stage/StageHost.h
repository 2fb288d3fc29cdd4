#pragma once
#include "dizrt/native.h"
#include "nodes/StageNode.h"
#include "stage/StageEvent.h"
#include <cstdint>
#include <deque>
#include <vector>

// The native side of one stage: its handler, the wake-up time the program last handed over, the
// settings the program reads back, and the events waiting to be sent. One host per stage node, made
// on first use and kept for the rest of the run (a stage is never destroyed).
namespace diz::stage {

class StageHost {
public:
    // The host of the stage node a handle names; null for anything else.
    static StageHost* of(dz_value handle);
    static StageHost& of(nodes::StageNode& node);

    nodes::StageNode& node() { return node_; }

    void setHandler(dz_value handler);
    bool hasHandler() const { return handler_ != nullptr; }
    // Calls the handler with a new record (or the given one) and answers the record's "result".
    // Values thrown by the handler pass on to the caller. Nothing is sent once the host is stopped.
    int32_t deliver(const StageEvent& event);
    int32_t deliverRecord(dz_value record);
    // Events reported after the present handler call has returned (a focus change). Sending them first
    // settles the focus.
    void queue(const StageEvent& event) { queued_.push_back(event); }
    void deliverQueued();
    // After a close no record reaches the handler any more.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    // Wake-up: the raw time last handed over, and the clock time of the poll it asks for. A poll
    // consumes the deadline, so a handler that hands over nothing is not polled again.
    void setNextWake(double seconds);
    bool wakeSet() const { return wakeSet_; }
    double lastWake() const { return lastWake_; }
    double wakeDeadline() const { return deadline_; }
    void poll();

    // Draws the display list when something changed since the last drawing; what it changed waits to
    // be presented.
    void render();
    // The rectangles of the frame image changed since this was last asked; empty when none did.
    std::vector<nodes::PixelRect> takeFrameDamage();

    // A stage made for a host program without a window reports no touch support.
    bool managed = false;
    bool multitouchActive = false;
    int32_t focusId = 0;
    // The focused node was taken off the stage during the present handler call.
    bool focusMayHaveLeft = false;
    bool focusRect = true;
    int32_t scaleMode = 0;
    int32_t align = 0;
    int32_t quality = 2;
    int32_t displayState = 0;
    bool cursorShown = true;
    // The mouse's state for input conversion: whether the left button is held, and whether the press
    // that holds it began a touch.
    struct {
        bool leftHeld = false;
        bool touching = false;
    } mouse;

private:
    explicit StageHost(nodes::StageNode& node);

    nodes::StageNode& node_;
    dz_root* handler_ = nullptr;
    std::deque<StageEvent> queued_;
    bool stopped_ = false;
    bool wakeSet_ = false;
    double lastWake_ = 0;
    double deadline_;
    bool rendered_ = false;
    uint64_t renderedVersion_ = 0;
    // What frames drawn since the last presentation changed, merged, so none of it is missed.
    std::vector<nodes::PixelRect> unshown_;
};

} // namespace diz::stage
