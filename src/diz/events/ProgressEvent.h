/*
 * Declares the event that reports bytes loaded against bytes total under the progress and
 * socketData type names; PROGRESS and SOCKET_DATA hold those names only once boot has run.
 */
#pragma once
#include "diz/events/Event.h"

namespace diz::events {

// A transfer's progress in bytes.
class ProgressEvent : public Event {
    DZ_CLASS(ProgressEvent)
public:
    explicit ProgressEvent(dz::EmptyTag e) : Event(e) {}
    explicit ProgressEvent(dz::String type, bool bubbles = false, bool cancelable = false,
                           int32_t bytesLoaded = 0, int32_t bytesTotal = 0);

    Event* clone() override;
    dz::String toString() override;

    static void boot();

    int32_t bytesLoaded;
    int32_t bytesTotal;

    static inline dz::String PROGRESS;
    static inline dz::String SOCKET_DATA;
};

} // namespace diz::events
