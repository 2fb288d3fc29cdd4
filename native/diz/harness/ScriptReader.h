#pragma once
#include <string>

// Reads a script one line at a time, a byte at a time, so that nothing past the line asked for is
// taken from the file: the file may be a named pipe that a test writes as the run goes.
namespace diz::harness {

class ScriptReader {
public:
    enum class Status { Line, End, Interrupted, Failed, TooLong };

    // The file is opened at the first read, so a pipe's writer may come after the run started.
    explicit ScriptReader(std::string path) : path_(std::move(path)) {}
    ~ScriptReader();
    ScriptReader(const ScriptReader&) = delete;
    ScriptReader& operator=(const ScriptReader&) = delete;

    // The next line, without its line end. Interrupted: a signal came while waiting for input.
    // TooLong: the line goes on past maximumScriptLine bytes.
    Status next(std::string& line);
    int lineNumber() const { return lineNumber_; }

private:
    std::string path_;
    int fd_ = -1;
    int lineNumber_ = 0;
};

// Lines longer than this, in bytes, are not script lines; reading stops there.
constexpr size_t maximumScriptLine = 64 * 1024;

} // namespace diz::harness
