// Arbitrary bytes as a harness script, read by the script reader and parsed line by line. The lines read
// give back the file exactly; every parsed command holds values within the forms' limits, and blanks
// around a line do not change what it means.
#include "Require.h"
#include "harness/Script.h"
#include "harness/ScriptReader.h"
#include <cmath>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

using namespace diz::harness;
using fuzz::require;
using Kind = ScriptCommand::Kind;

namespace {

// A day of virtual time, the longest wait a line may ask for.
constexpr double longestWait = 86400000;

bool same(const std::optional<ScriptCommand>& a, const std::optional<ScriptCommand>& b) {
    if (!a || !b) return !a && !b;
    return a->kind == b->kind && a->action == b->action && a->milliseconds == b->milliseconds &&
           a->x == b->x && a->y == b->y && a->id == b->id && a->charCode == b->charCode &&
           a->primary == b->primary && a->width == b->width && a->height == b->height && a->path == b->path;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

void checkCommand(const std::string& line, const ScriptCommand& command) {
    switch (command.kind) {
    case Kind::Wait:
        require(command.milliseconds >= 0 && command.milliseconds <= longestWait);
        break;
    case Kind::Touch:
    case Kind::Mouse:
        require(std::isfinite(command.x) && std::isfinite(command.y));
        break;
    case Kind::Key:
        require(command.charCode >= 0);
        break;
    case Kind::Resize:
        require(command.width > 0 && command.width <= maximumScriptStageSide && command.height > 0 &&
                command.height <= maximumScriptStageSide);
        break;
    case Kind::Screenshot:
    case Kind::Dump:
        require(!command.path.empty() && !isBlank(command.path.front()) && !isBlank(command.path.back()) &&
                line.find(command.path) != std::string::npos);
        break;
    default:
        break;
    }
}

void checkLine(const std::string& line) {
    std::optional<ScriptCommand> command = parseScriptLine(line);
    if (command) checkCommand(line, *command);
    require(same(parseScriptLine(" \t" + line + "\r "), command));
}

// The bytes as a file the reader can open by name, without touching the file system.
int fileOf(const uint8_t* data, size_t size) {
    int fd = memfd_create("script", MFD_CLOEXEC);
    require(fd >= 0 && write(fd, data, size) == ssize_t(size));
    return fd;
}

// Reads every line, checking each; answers how the reading ended and the lines read, each with a line end.
ScriptReader::Status readAll(int fd, std::string& reread) {
    ScriptReader reader("/proc/self/fd/" + std::to_string(fd));
    std::string line;
    ScriptReader::Status status;
    while ((status = reader.next(line)) == ScriptReader::Status::Line) {
        require(line.find('\n') == std::string::npos);
        checkLine(line);
        reread += line + '\n';
    }
    return status;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int fd = fileOf(data, size);
    std::string reread;
    ScriptReader::Status status = readAll(fd, reread);
    close(fd);
    // Only a line beyond the longest a script may hold stops the reading early.
    if (status == ScriptReader::Status::TooLong && size > maximumScriptLine) return 0;
    require(status == ScriptReader::Status::End);
    std::string given(reinterpret_cast<const char*>(data), size);
    if (!given.empty() && given.back() != '\n') given += '\n';
    require(reread == given);
    return 0;
}
