#pragma once
#include "dizrt/Thrown.h"
#include <string>

// The text form of a value, and the text of whatever an action throws, as std::string for assertions.
inline std::string text(const dz::Value& value) {
    return std::string(dz::toText(value).view());
}

template <class Action> std::string thrownBy(Action&& action) {
    try {
        action();
    } catch (const dz::Thrown& thrown) {
        return text(thrown.value());
    }
    return "(nothing thrown)";
}
