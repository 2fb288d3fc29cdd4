#pragma once
#include "dizrt/Members.h"

namespace diz::events {

class Event;

// The five public operations of anything that events can be dispatched to.
class IEventDispatcher {
public:
    static const dz::ClassInfo info;

    virtual ~IEventDispatcher() = default;
    virtual void addEventListener(dz::String type, dz::Value listener, bool useCapture = false,
                                  int32_t priority = 0, bool useWeakReference = false) = 0;
    virtual bool dispatchEvent(Event* event) = 0;
    virtual bool hasEventListener(dz::String type) = 0;
    virtual void removeEventListener(dz::String type, dz::Value listener, bool useCapture = false) = 0;
    virtual bool willTrigger(dz::String type) = 0;
};

} // namespace diz::events
