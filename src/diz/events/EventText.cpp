/*
 * Assembles an event's text form in a std::string and copies it into a dz::String once finish adds
 * the closing bracket. add returns the builder, so each subclass chains its own fields after the
 * three common ones.
 */
#include "diz/events/EventText.h"
#include "diz/events/Event.h"

namespace diz::events {

EventText::EventText(std::string_view className, Event* event) : text_(1, '[') {
    text_ += className;
    add("type", event->dizGetType());
    add("bubbles", event->dizGetBubbles());
    add("cancelable", event->dizGetCancelable());
}

EventText& EventText::add(std::string_view name, const dz::Value& value) {
    text_ += ' ';
    text_ += name;
    text_ += '=';
    text_ += dz::toText(value).view();
    return *this;
}

dz::String EventText::finish() {
    text_ += ']';
    return dz::String(std::string_view(text_));
}

} // namespace diz::events
