#pragma once
#include "Value.h"
#include <string_view>

namespace dz {

// By-name read on a value of any type. Objects answer through their own tables (arrays and records
// included); a string answers "length" and the operation "toLowerCase" as a function value; every
// other name, and every other kind of value, reads null.
Value getField(const Value& target, std::string_view name);

} // namespace dz
