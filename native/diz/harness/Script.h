#pragma once
#include "input/PointerInput.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One line of a harness script, parsed. The forms:
//   wait MS | touch begin|move|end ID X Y [primary] | mouse down|move|up X Y | key down|up CODE [CHAR]
//   activate | deactivate | resize W H | screenshot FILE | dump FILE | quit
// Blank lines and lines starting with '#' are Skip. Numbers are decimal; coordinates and the wait may
// have a fraction. CHAR is a decimal character code or a single character.
namespace diz::harness {

struct ScriptCommand {
    enum class Kind { Skip, Wait, Touch, Mouse, Key, Activate, Deactivate, Resize, Screenshot, Dump, Quit };
    Kind kind = Kind::Skip;
    input::PointerAction action = input::PointerAction::Down;
    double milliseconds = 0;
    double x = 0;
    double y = 0;
    // The touch id, or the key code.
    int32_t id = 0;
    int32_t charCode = 0;
    bool primary = false;
    int32_t width = 0;
    int32_t height = 0;
    std::string path;
};

// Largest stage a script may ask for, so a typing slip cannot ask for gigabytes of frame.
constexpr int32_t maximumScriptStageSide = 16384;

// Null when the line is malformed.
std::optional<ScriptCommand> parseScriptLine(std::string_view line);

} // namespace diz::harness
