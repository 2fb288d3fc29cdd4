/*
 * Declares the dispatcher that engine objects use to take listeners and receive events. Each event
 * type maps to a list of WeakRef holders whose values are Listener records, and the map stays null
 * until the first addEventListener.
 */
#pragma once
#include "diz/events/IEventDispatcher.h"
#include "diz/utils/WeakRef.h"
#include "dizrt/Map.h"

namespace diz::events {

// Keeps one object's listeners per event type and delivers events to them.
class EventDispatcher : public dz::Object, public IEventDispatcher {
    DZ_CLASS(EventDispatcher)
public:
    using ListenerList = dz::Array<utils::WeakRef*>;
    using EventMap = dz::StringMap<ListenerList*>;

    explicit EventDispatcher(dz::EmptyTag e) : Object(e) {}
    explicit EventDispatcher(IEventDispatcher* target = nullptr);

    void addEventListener(dz::String type, dz::Value listener, bool useCapture = false, int32_t priority = 0,
                          bool useWeakReference = false) override;
    virtual void DispatchCompleteEvent();
    bool dispatchEvent(Event* event) override;
    virtual void DispatchIOErrorEvent();
    bool hasEventListener(dz::String type) override;
    void removeEventListener(dz::String type, dz::Value listener, bool useCapture = false) override;
    bool willTrigger(dz::String type) override;
    dz::String toString() override;

    // Null until the first listener is added; every reader treats null as no listeners.
    EventMap* dizEventMap;
    // The object reported as event target; the constructor sets it to the dispatcher itself when
    // none is given.
    IEventDispatcher* dizTarget;

private:
    ListenerList* listenersOf(const dz::String& type);
    dz::Value targetObject();
};

} // namespace diz::events
