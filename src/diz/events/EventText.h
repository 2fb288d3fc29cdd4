#pragma once
#include "dizrt/Value.h"
#include <string>
#include <string_view>

namespace diz::events {

class Event;

// Builds the bracketed text form every event class shares: "[Name type=... bubbles=... cancelable=..."
// followed by the class's own fields and a closing bracket.
class EventText {
public:
    EventText(std::string_view className, Event* event);
    EventText& add(std::string_view name, const dz::Value& value);
    dz::String finish();

private:
    std::string text_;
};

} // namespace diz::events
