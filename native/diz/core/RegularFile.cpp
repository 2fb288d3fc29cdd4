/*
 * Opens a path without blocking and records either the open's errno or the file's fstat result, so
 * problem() can later say why the file is unusable. read() then loops until the count is filled or
 * the file ends. readRegularFile combines both steps into a size-limited whole-file read. The
 * descriptor is closed with the object.
 */
#include "core/RegularFile.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace diz::core {

namespace {

// A path with a zero byte inside would name a different file, so it names none.
int openPath(const std::string& path, int flags) {
    if (path.find('\0') != std::string::npos) {
        errno = ENOENT;
        return -1;
    }
    return open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
}

} // namespace

RegularFile::RegularFile(const std::string& path, int flags)
    : fd_(openPath(path, flags)), openError_(fd_ < 0 ? errno : 0) {
    // A failed fstat leaves a zero mode, which is no regular file, so problem() reports the file
    // as unusable.
    if (fd_ >= 0 && fstat(fd_, &status_) != 0) status_.st_mode = 0;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) close(fd_);
}

const char* RegularFile::problem() const {
    if (fd_ < 0) return std::strerror(openError_);
    return S_ISREG(status_.st_mode) ? nullptr : "not a regular file";
}

std::optional<size_t> RegularFile::read(uint8_t* into, size_t count) {
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(fd_, into + done, count - done);
        // An interrupted read is retried; any other error discards what was already read.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

std::optional<std::vector<uint8_t>> readRegularFile(const std::string& path, size_t maxBytes) {
    RegularFile file(path, O_RDONLY);
    if (file.problem() || file.status().st_size <= 0 ||
        static_cast<uint64_t>(file.status().st_size) > maxBytes)
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(file.status().st_size));
    std::optional<size_t> got = file.read(bytes.data(), bytes.size());
    // A file that reads as empty counts as no content, just as a size of zero does.
    if (!got || *got == 0) return std::nullopt;
    bytes.resize(*got);
    return bytes;
}

} // namespace diz::core
