#pragma once
#include "diz/events/Event.h"

namespace diz::events {

// One key press or release.
class KeyboardEvent : public Event {
    DZ_CLASS(KeyboardEvent)
public:
    explicit KeyboardEvent(dz::EmptyTag e) : Event(e) {}
    // The two trailing flags are accepted for callers that pass them and are not kept.
    explicit KeyboardEvent(dz::String type, bool bubbles = false, bool cancelable = false,
                           int32_t charCode = 0, int32_t keyCode = 0, int32_t keyLocation = 0,
                           bool ctrlKey = false, bool altKey = false, bool shiftKey = false, bool = false,
                           bool = false);

    Event* clone() override;
    dz::String toString() override;

    static void boot();

    bool altKey;
    int32_t charCode;
    bool ctrlKey;
    int32_t keyCode;
    int32_t keyLocation;
    bool shiftKey;

    static inline dz::String KEY_DOWN;
    static inline dz::String KEY_UP;
};

} // namespace diz::events
