/*
 * Declares the record a dispatcher stores for each addEventListener call: the handler value, its
 * capture flag, its priority and a serial number.
 */
#pragma once
#include "dizrt/Members.h"

namespace diz::events {

class Event;

// One registration of a handler with a dispatcher.
class Listener : public dz::Object {
    DZ_CLASS(Listener)
public:
    explicit Listener(dz::EmptyTag e) : Object(e) {}
    Listener(dz::Value listener, bool useCapture, int32_t priority);

    virtual void dispatchEvent(Event* event);
    virtual bool Is(dz::Value listener, bool useCapture);

    static void boot();

    // Taken from sIDs, which boot sets to 1 and each new record increments.
    int32_t mID;
    dz::Value mListner;
    int32_t mPriority;
    bool mUseCapture;

    static inline int32_t sIDs;
};

} // namespace diz::events
