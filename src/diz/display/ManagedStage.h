/*
 * Declares ManagedStage, its three host hooks, the event-type and flag codes used in event
 * records, and the slots for its two native entry points.
 */
#pragma once
#include "diz/display/Stage.h"

namespace diz::display {

// A stage for a host that runs its own loop: the host pumps event records in and hears, through
// replaceable hooks, when a frame is drawn and how long it may wait before the next poll.
class ManagedStage : public Stage {
    DZ_CLASS(ManagedStage)
public:
    // The empty-tag form creates no native node and sets no hooks.
    explicit ManagedStage(dz::EmptyTag e) : Stage(e) {}
    ManagedStage(int32_t width, int32_t height);

    // The host's single way in; resize and sendQuit both go through it.
    virtual void pumpEvent(dz::Object* record);
    virtual void resize(int32_t width, int32_t height);
    virtual void sendQuit();
    // Adds a timer poll before the Stage handling and a setNextWake call after it.
    double dizDoProcessStageEvent(dz::Object* record) override;
    void dizRender(bool sendEnterFrame) override;

    static void boot();

    // Host-replaceable hook called with no arguments before each render; endRender is called after
    // it.
    dz::Function* beginRender;
    dz::Function* endRender;
    // Called with the wake value of each processed event.
    dz::Function* setNextWake;

    // Values for a record's type field, numbered 0 to 19.
    static inline int32_t etUnknown = 0;
    static inline int32_t etKeyDown = 1;
    static inline int32_t etChar = 2;
    static inline int32_t etKeyUp = 3;
    static inline int32_t etMouseMove = 4;
    static inline int32_t etMouseDown = 5;
    static inline int32_t etMouseClick = 6;
    static inline int32_t etMouseUp = 7;
    static inline int32_t etResize = 8;
    static inline int32_t etPoll = 9;
    static inline int32_t etQuit = 10;
    static inline int32_t etFocus = 11;
    static inline int32_t etShouldRotate = 12;
    static inline int32_t etDestroyHandler = 13;
    static inline int32_t etRedraw = 14;
    static inline int32_t etTouchBegin = 15;
    static inline int32_t etTouchMove = 16;
    static inline int32_t etTouchEnd = 17;
    static inline int32_t etTouchTap = 18;
    static inline int32_t etChange = 19;
    // Flag bits, each a distinct power of two, so they can be combined; left button with shift
    // held is 1 | 2 = 3.
    static inline int32_t efLeftDown = 1;
    static inline int32_t efShiftDown = 2;
    static inline int32_t efCtrlDown = 4;
    static inline int32_t efAltDown = 8;
    static inline int32_t efCommandDown = 16;
    static inline int32_t efMiddleDown = 32;
    static inline int32_t efRightDown = 64;
    static inline int32_t efLocationRight = 0x4000;
    static inline int32_t efPrimaryTouch = 0x8000;
    // Empty until boot loads them by name, each expecting two arguments.
    static inline dz::Value diz_managed_stage_create;
    static inline dz::Value diz_managed_stage_pump_event;
};

} // namespace diz::display
