/*
 * Gives a script's lines in order, opening the file at the first call and reading single bytes so
 * nothing past the current line is consumed.
 */
#include "harness/ScriptReader.h"
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace diz::harness {

ScriptReader::~ScriptReader() {
    if (fd_ >= 0) close(fd_);
}

ScriptReader::Status ScriptReader::next(std::string& line) {
    line.clear();
    if (fd_ < 0) {
        fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        // fd_ stays -1, so the next call tries the open again.
        if (fd_ < 0) return errno == EINTR ? Status::Interrupted : Status::Failed;
    }
    for (;;) {
        char c;
        ssize_t got = read(fd_, &c, 1);
        if (got < 0 && errno == EINTR) return Status::Interrupted;
        if (got < 0) return Status::Failed;
        if (got == 0) {
            if (line.empty()) return Status::End;
            break;
        }
        if (c == '\n') break;
        // A line of exactly maximumScriptLine bytes still passes; only a further byte that is not
        // a line end gives TooLong.
        if (line.size() >= maximumScriptLine) return Status::TooLong;
        line += c;
    }
    ++lineNumber_;
    return Status::Line;
}

} // namespace diz::harness
