#include "harness/Trace.h"
#include "core/Clock.h"
#include "core/ReplaceFile.h"
#include "core/WriteAll.h"
#include "dizrt/JsonText.h"
#include "harness/HarnessFailure.h"
#include "harness/HarnessMessages.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace diz::harness {

namespace {

struct TraceFile {
    std::string path;
    int fd = -1;
    bool unopenable = false;
};

// One line on standard error, and the run's exit status becomes a failure.
void traceFailed(const TraceFile& trace, const char* what, int error) {
    std::fprintf(stderr, "DIZ_TRACE: %s %s: %s\n", what, visibleText(trace.path).c_str(),
                 std::strerror(error));
    recordHarnessFailure();
}

// Opened again when DIZ_TRACE names another file, so one process can run several traced runs. A file
// that failed stays failed until then: one message, and no more lines.
TraceFile& traceFile() {
    static TraceFile trace;
    const char* path = std::getenv("DIZ_TRACE");
    if (!path) path = "";
    if (trace.path != path) {
        if (trace.fd >= 0) close(trace.fd);
        trace = {path};
        core::keepFileInPlace(-1);
        if (!trace.path.empty()) {
            trace.fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
            trace.unopenable = trace.fd < 0;
            if (trace.unopenable) traceFailed(trace, "cannot open", errno);
            // A dump or screenshot onto it would leave the lines that follow in a file with no name.
            core::keepFileInPlace(trace.fd);
        }
    }
    return trace;
}

} // namespace

bool openTrace() {
    return !traceFile().unopenable;
}

bool traceEnabled() {
    return traceFile().fd >= 0;
}

void traceLine(std::string_view event, std::string_view args) {
    TraceFile& trace = traceFile();
    if (trace.fd < 0) return;
    std::string line = std::to_string(diz::core::clockMilliseconds());
    line += ' ';
    line += event;
    if (!args.empty()) {
        line += ' ';
        line += args;
    }
    line += '\n';
    if (core::writeAll(trace.fd, line)) return;
    // A full disk or a pipe whose reader has gone: what is there stays, and tracing ends.
    int error = errno;
    close(trace.fd);
    trace.fd = -1;
    core::keepFileInPlace(-1);
    traceFailed(trace, "cannot write", error);
}

std::string jsonString(std::string_view text) {
    return dz::jsonQuoted(text);
}

} // namespace diz::harness

extern "C" __attribute__((visibility("default"))) void diz_trace_line(const char* event, const char* args) {
    diz::harness::traceLine(event ? event : "", args ? args : "");
}
