#pragma once
#include "diz/events/TextEvent.h"

namespace diz::events {

// A text event that also carries an error number.
class ErrorEvent : public TextEvent {
    DZ_CLASS(ErrorEvent)
public:
    explicit ErrorEvent(dz::EmptyTag e) : TextEvent(e) {}
    explicit ErrorEvent(dz::String type, bool bubbles = false, bool cancelable = false, dz::String text = "",
                        int32_t id = 0);

    Event* clone() override;
    dz::String toString() override;

    int32_t errorID;
};

} // namespace diz::events
