#pragma once
#include "dizrt/Array.h"
#include "dizrt/Thrown.h"
#include <functional>
#include <string>
#include <vector>

namespace geomtest {

inline std::vector<std::string> fieldNames(dz::Object* object) {
    auto* names = new dz::StringArray();
    object->listFieldNames(names);
    std::vector<std::string> result;
    for (const dz::String& name : names->items)
        result.emplace_back(name.view());
    return result;
}

// The text form of what `action` throws, or "" when it throws nothing.
inline std::string thrownText(const std::function<void()>& action) {
    try {
        action();
    } catch (const dz::Thrown& thrown) {
        return std::string(dz::toText(thrown.value()).view());
    }
    return "";
}

} // namespace geomtest
