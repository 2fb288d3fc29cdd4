#pragma once
#include "diz/events/Event.h"

namespace diz::events {

// A change of the keyboard focus between interactive objects, or a request for one.
class FocusEvent : public Event {
    DZ_CLASS(FocusEvent)
public:
    explicit FocusEvent(dz::EmptyTag e) : Event(e) {}
    // The direction is accepted for callers that pass it and is not kept.
    explicit FocusEvent(dz::String type, dz::Opt<bool> bubbles = {}, bool cancelable = false,
                        dz::Object* relatedObject = nullptr, bool shiftKey = false, int32_t keyCode = 0,
                        dz::String direction = nullptr);

    Event* clone() override;
    dz::String toString() override;

    static void boot();

    int32_t keyCode;
    dz::Object* relatedObject;
    bool shiftKey;

    static inline dz::String FOCUS_IN;
    static inline dz::String FOCUS_OUT;
    static inline dz::String KEY_FOCUS_CHANGE;
    static inline dz::String MOUSE_FOCUS_CHANGE;
};

} // namespace diz::events
