#pragma once
#include <string_view>

// What the stand-in asks of the engine's native library when the program has it loaded: the trace
// and whether the run has a window. The library is found, never loaded, from here.
namespace webos {

// Appends a trace line through the native library (same file, same clock); without the library, to
// DIZ_TRACE directly with the clock at 0.
void traceLine(std::string_view event, std::string_view args);
bool runIsWindowed();

} // namespace webos
