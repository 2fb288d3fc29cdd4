/*
 * Helpers shared by the geometry tests: fieldNames copies the names an object reports through
 * listFieldNames into a std::vector, in the order reported, and thrownBy comes from support.
 */
#pragma once
#include "dizrt/Array.h"
#include "support/ThrownText.h"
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

using support::thrownBy;

} // namespace geomtest
