/*
 * Declares the event carrying a string for the link and textInput types; LINK and TEXT_INPUT stay
 * default strings until boot runs.
 */
#pragma once
#include "diz/events/Event.h"

namespace diz::events {

// An event that carries a text.
class TextEvent : public Event {
    DZ_CLASS(TextEvent)
public:
    explicit TextEvent(dz::EmptyTag e) : Event(e) {}
    explicit TextEvent(dz::String type, bool bubbles = false, bool cancelable = false, dz::String text = "");

    Event* clone() override;
    dz::String toString() override;

    static void boot();

    dz::String text;

    static inline dz::String LINK;
    static inline dz::String TEXT_INPUT;
};

} // namespace diz::events
