#pragma once
#include <optional>
#include <string>
#include <string_view>

// A strict JSON reader for the service call's parameter text: exactly one value, standard grammar,
// valid UTF-8, nesting at most maximumJsonDepth deep.
namespace webos {

constexpr int maximumJsonDepth = 256;

bool isValidJson(std::string_view text);

// The decoded string value of a member of the top-level object; null when the text is not valid
// JSON, not an object, lacks the member or the member is not a string.
std::optional<std::string> topLevelString(std::string_view text, std::string_view member);

} // namespace webos
