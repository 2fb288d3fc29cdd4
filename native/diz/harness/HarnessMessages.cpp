/*
 * Writes the harness's error lines to standard error, one line each, with script text passed
 * through visibleText. The reports about a script's lines also record a harness failure, while a
 * file that cannot be written does not.
 */
#include "harness/HarnessMessages.h"
#include "harness/HarnessFailure.h"
#include <cstdio>

namespace diz::harness {

namespace {

void report(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

} // namespace

std::string visibleText(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        // Only ASCII control bytes are escaped, so 0x1B becomes \x1b. Bytes from 0x80 up pass
        // unchanged, so UTF-8 text stays readable.
        if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void reportUnreadableLine(int lineNumber, std::string_view scriptPath) {
    report("DIZ_SCRIPT line " + std::to_string(lineNumber) + ": cannot read " + visibleText(scriptPath));
    recordHarnessFailure();
}

void reportOverlongLine(int lineNumber, std::size_t limit) {
    report("DIZ_SCRIPT line " + std::to_string(lineNumber) + ": too long: the limit is " +
           std::to_string(limit) + " bytes");
    recordHarnessFailure();
}

void reportMalformedLine(int lineNumber, std::string_view line) {
    report("DIZ_SCRIPT line " + std::to_string(lineNumber) + ": malformed: " + visibleText(line));
    recordHarnessFailure();
}

// The reason is shown as given, without escaping.
void reportUnwritableFile(std::string_view path, std::string_view reason) {
    report("DIZ_SCRIPT: cannot write " + visibleText(path) + ": " + std::string(reason));
}

} // namespace diz::harness
