#include "harness/Trace.h"
#include "core/Clock.h"
#include "dizrt/JsonText.h"
#include <cstdio>
#include <cstdlib>

namespace diz::harness {

namespace {

// Opened again when DIZ_TRACE names another file, so one process can run several traced runs.
FILE* traceFile() {
    static FILE* file = nullptr;
    static std::string openPath;
    const char* path = std::getenv("DIZ_TRACE");
    if (!path) path = "";
    if (openPath != path) {
        if (file) std::fclose(file);
        openPath = path;
        file = openPath.empty() ? nullptr : std::fopen(path, "a");
    }
    return file;
}

} // namespace

bool traceEnabled() {
    return traceFile() != nullptr;
}

void traceLine(std::string_view event, std::string_view args) {
    FILE* file = traceFile();
    if (!file) return;
    std::string line = std::to_string(diz::core::clockMilliseconds());
    line += ' ';
    line += event;
    if (!args.empty()) {
        line += ' ';
        line += args;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), file);
    std::fflush(file);
}

std::string jsonString(std::string_view text) {
    return dz::jsonQuoted(text);
}

} // namespace diz::harness

extern "C" __attribute__((visibility("default"))) void diz_trace_line(const char* event, const char* args) {
    diz::harness::traceLine(event ? event : "", args ? args : "");
}
