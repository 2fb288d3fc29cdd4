#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The lines a scripted run writes on standard error about its own input and output. Texts from the
// script are shown with their control bytes escaped, so a line cannot play tricks on a terminal and a
// zero byte does not cut it short.
namespace diz::harness {

// These end the run with a failure (see HarnessFailure.h).
void reportUnreadableLine(int lineNumber, std::string_view scriptPath);
void reportOverlongLine(int lineNumber, std::size_t limit);
void reportMalformedLine(int lineNumber, std::string_view line);

// "cannot write PATH"; the run goes on.
void reportUnwritableFile(std::string_view path, std::string_view reason);

// The text with bytes below 0x20 and 0x7F written as \xHH.
std::string visibleText(std::string_view text);

} // namespace diz::harness
