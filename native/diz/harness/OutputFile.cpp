#include "harness/OutputFile.h"
#include "core/WriteAll.h"
#include "harness/HarnessMessages.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace diz::harness {

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows in one path.
constexpr int maximumLinks = 40;

// The file a write to `path` lands on: the end of its chain of symbolic links, which need not exist
// yet. Null, with the reason, when the chain cannot be followed or ends on what is not a regular file.
std::optional<fs::path> landingFile(fs::path path, const char*& problem) {
    for (int links = 0; links <= maximumLinks; ++links) {
        std::error_code error;
        fs::file_status status = fs::symlink_status(path, error);
        if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular) return path;
        if (error) {
            problem = std::strerror(error.value());
            return std::nullopt;
        }
        if (status.type() != fs::file_type::symlink) {
            problem = "not a regular file";
            return std::nullopt;
        }
        fs::path target = fs::read_symlink(path, error);
        if (error) {
            problem = std::strerror(error.value());
            return std::nullopt;
        }
        // A relative link is relative to the folder that holds it.
        path = path.parent_path() / target;
    }
    problem = std::strerror(ELOOP);
    return std::nullopt;
}

// Writes the bytes to a new file at `temporary` and renames it onto `file`.
const char* replace(const fs::path& file, const fs::path& temporary, std::string_view bytes) {
    // A file of that name left by an earlier run of this process id is stale; O_EXCL then makes sure
    // nothing planted there in between is written through.
    unlink(temporary.c_str());
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return std::strerror(errno);
    bool done = core::writeAll(fd, bytes);
    done = close(fd) == 0 && done;
    if (done && std::rename(temporary.c_str(), file.c_str()) == 0) return nullptr;
    const char* reason = std::strerror(errno);
    unlink(temporary.c_str());
    return reason;
}

} // namespace

bool writeOutputFile(const std::string& path, std::string_view bytes) {
    const char* problem = nullptr;
    // A zero byte would cut the name short and name another file.
    if (path.empty() || path.find('\0') != std::string::npos) {
        problem = "no usable file name";
    } else if (std::optional<fs::path> file = landingFile(path, problem)) {
        fs::path temporary = file->string() + ".tmp" + std::to_string(getpid());
        problem = replace(*file, temporary, bytes);
    }
    if (!problem) return true;
    reportUnwritableFile(path, problem);
    return false;
}

} // namespace diz::harness
