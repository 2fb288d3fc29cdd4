/*
 * Declares the base event class from which every event type in the events package derives. Every
 * accessor is virtual, so subclasses and the members table reach the same underscore fields, and
 * boot fills the static type names.
 */
#pragma once
#include "dizrt/Members.h"

namespace diz::events {

// A report travelling from whoever noticed something to the listeners that asked to hear of it.
class Event : public dz::Object {
    DZ_CLASS(Event)
public:
    explicit Event(dz::EmptyTag e) : Object(e) {}
    explicit Event(dz::String type, bool bubbles = false, bool cancelable = false);

    virtual Event* clone();
    virtual bool dizGetIsCancelled();
    virtual bool dizGetIsCancelledNow();
    virtual void dizSetPhase(int32_t phase);
    virtual void stopImmediatePropagation();
    virtual void stopPropagation();
    virtual bool dizGetBubbles();
    virtual bool dizGetCancelable();
    virtual dz::Value dizGetCurrentTarget();
    virtual dz::Value dizSetCurrentTarget(dz::Value value);
    virtual int32_t dizGetEventPhase();
    virtual dz::Value dizGetTarget();
    virtual dz::Value dizSetTarget(dz::Value value);
    virtual dz::String dizGetType();
    dz::String toString() override;

    static void boot();

    dz::String _type;
    bool _bubbles;
    bool _cancelable;
    // One of the EventPhase numbers; dispatchEvent compares it with CAPTURING_PHASE to choose
    // which listeners run.
    int32_t _eventPhase;
    dz::Value _target;
    dz::Value _currentTarget;
    // Set by either stop call, but only on a cancelable event.
    bool dizIsCancelled;
    // Set only by stopImmediatePropagation; this is the flag that ends a dispatch loop early.
    bool dizIsCancelledNow;

    // Storage behind the read-only properties; only writes by name reach it.
    dz::String type;
    bool bubbles;
    bool cancelable;
    int32_t eventPhase;
    dz::Value target;
    dz::Value currentTarget;

    // Type-name constants; each holds a default string until boot assigns it.
    static inline dz::String ACTIVATE;
    static inline dz::String ADDED;
    static inline dz::String ADDED_TO_STAGE;
    static inline dz::String CANCEL;
    static inline dz::String CHANGE;
    static inline dz::String CLOSE;
    static inline dz::String COMPLETE;
    static inline dz::String CONNECT;
    static inline dz::String DEACTIVATE;
    static inline dz::String ENTER_FRAME;
    static inline dz::String GOT_INPUT_FOCUS;
    static inline dz::String ID3;
    static inline dz::String INIT;
    static inline dz::String LOST_INPUT_FOCUS;
    static inline dz::String MOUSE_LEAVE;
    static inline dz::String OPEN;
    static inline dz::String REMOVED;
    static inline dz::String REMOVED_FROM_STAGE;
    static inline dz::String RENDER;
    static inline dz::String RESIZE;
    static inline dz::String SCROLL;
    static inline dz::String SELECT;
    static inline dz::String SOUND_COMPLETE;
    static inline dz::String TAB_CHILDREN_CHANGE;
    static inline dz::String TAB_ENABLED_CHANGE;
    static inline dz::String TAB_INDEX_CHANGE;
    static inline dz::String UNLOAD;
};

} // namespace diz::events
