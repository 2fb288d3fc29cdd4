#pragma once
#include "diz/events/ErrorEvent.h"

namespace diz::events {

// What a failed load reports; unlike its bases it bubbles unless told otherwise.
class IOErrorEvent : public ErrorEvent {
    DZ_CLASS(IOErrorEvent)
public:
    explicit IOErrorEvent(dz::EmptyTag e) : ErrorEvent(e) {}
    explicit IOErrorEvent(dz::String type, dz::Opt<bool> bubbles = {}, bool cancelable = false,
                          dz::String text = "", int32_t id = 0);

    Event* clone() override;
    dz::String toString() override;

    static void boot();

    static inline dz::String IO_ERROR;
};

} // namespace diz::events
