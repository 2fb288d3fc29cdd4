#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

// Every file this library reads is opened here (files it writes are replaced whole, see ReplaceFile.h).
// The open never blocks, so a named pipe without a writer cannot hold the program, and anything but a
// regular file is refused, so a device or a pipe named by mistake is not read.
namespace diz::core {

class RegularFile {
public:
    // `flags` as for open(2).
    RegularFile(const std::string& path, int flags);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Why the file cannot be used, or null when it is an open regular file.
    const char* problem() const;
    // Size and modification time of the open file; only meaningful without a problem.
    const struct stat& status() const { return status_; }
    int fd() const { return fd_; }

    // Reads up to `count` bytes into `into`; how many came (fewer when the file shrank), or nothing on
    // a read error.
    std::optional<size_t> read(uint8_t* into, size_t count);

private:
    int fd_;
    int openError_;
    struct stat status_ {};
};

// The whole content of the regular file at `path` when it holds 1 to `maxBytes` bytes; nothing for
// anything else (missing, empty, too large, unreadable, not a regular file).
std::optional<std::vector<uint8_t>> readRegularFile(const std::string& path, size_t maxBytes);

} // namespace diz::core
