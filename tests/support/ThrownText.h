#pragma once
#include "dizrt/Thrown.h"
#include <string>

namespace support {

// The text form of a value, as std::string for assertions.
inline std::string text(const dz::Value& value) {
    return std::string(dz::toText(value).view());
}

// The text form of what an action throws (an error object prints its message), or "nothing".
template <class Action> std::string thrownBy(Action&& action) {
    try {
        action();
    } catch (const dz::Thrown& thrown) {
        return text(thrown.value());
    }
    return "nothing";
}

} // namespace support
