#pragma once
#include <string>
#include <string_view>

// The harness trace: every outward effect as one line "T EVENT ARGS" in the file named by
// DIZ_TRACE, T being the engine clock in whole milliseconds. Lines are written as they come, with no
// buffer in between. A trace that cannot be opened, or a line that cannot be written, is reported on
// standard error once and makes the exit status a failure; after a failed line, tracing ends.
namespace diz::harness {

// Opens the trace DIZ_TRACE names; false when it names one that cannot be opened.
bool openTrace();
bool traceEnabled();
void traceLine(std::string_view event, std::string_view args = {});
// A string as a JSON string literal, quotes included.
std::string jsonString(std::string_view text);

} // namespace diz::harness

// Exported so that the service stand-in writes its lines to the same file, on the same clock.
extern "C" void diz_trace_line(const char* event, const char* args);
