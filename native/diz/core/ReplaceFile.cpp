#include "core/ReplaceFile.h"
#include "core/WriteAll.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace diz::core {

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows in one path.
constexpr int maximumLinks = 40;
// Names tried for the temporary file before giving up: only a folder full of leftovers runs out.
constexpr int temporaryNameTries = 100;

struct FileIdentity {
    dev_t device;
    ino_t inode;
};

std::mutex keptMutex;
std::optional<FileIdentity> keptFile;

bool isKeptFile(const struct stat& status) {
    std::lock_guard lock(keptMutex);
    return keptFile && keptFile->device == status.st_dev && keptFile->inode == status.st_ino;
}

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

// The folder holding the landing file, opened once so that every name in it is given on its own: the
// temporary file's path is then never longer than the folder's and a short name.
class Folder {
public:
    explicit Folder(const fs::path& path)
        : fd_(open(path.empty() ? "." : path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    ~Folder() {
        if (fd_ >= 0) close(fd_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Creates a file under a short name nothing else has in the folder; -1 (errno telling why) when none
// could be made.
int createTemporary(int folder, std::string& name) {
    static unsigned next = 0;
    for (int tries = 0; tries < temporaryNameTries; ++tries) {
        name = ".tmp" + std::to_string(getpid()) + "." + std::to_string(next++);
        int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes the bytes to a temporary file, with the old file's permissions when there is one, and renames
// it onto `name`; the temporary file is gone again whatever failed.
const char* writeAndRename(int folder, const std::string& name, const struct stat* old,
                           std::string_view bytes) {
    std::string temporary;
    int fd = createTemporary(folder, temporary);
    if (fd < 0) return std::strerror(errno);
    bool done =
        (!old || fchmod(fd, old->st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0) && writeAll(fd, bytes);
    int error = errno;
    if (close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && renameat(folder, temporary.c_str(), folder, name.c_str()) == 0) return nullptr;
    if (done) error = errno;
    unlinkat(folder, temporary.c_str(), 0);
    return std::strerror(error);
}

} // namespace

const char* replaceFile(const std::string& path, std::string_view bytes) {
    // A zero byte would cut the name short and name another file.
    if (path.empty() || path.find('\0') != std::string::npos) return "no usable file name";
    const char* problem = nullptr;
    std::optional<fs::path> file = landingFile(path, problem);
    if (!file) return problem;
    Folder folder(file->parent_path());
    if (folder.fd() < 0) return std::strerror(errno);
    // A name ending in a slash names a folder.
    std::string name = file->filename();
    if (name.empty() || name == "." || name == "..") return std::strerror(EISDIR);

    struct stat old;
    if (fstatat(folder.fd(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return std::strerror(errno);
        return writeAndRename(folder.fd(), name, nullptr, bytes);
    }
    // Checked again in the folder itself: something else may have taken the name since it was followed.
    if (!S_ISREG(old.st_mode)) return "not a regular file";
    if (isKeptFile(old)) return "the run's trace is written there";
    // A file its owner made read-only is not replaced behind its back.
    if (faccessat(folder.fd(), name.c_str(), W_OK, AT_EACCESS) != 0) return std::strerror(errno);
    return writeAndRename(folder.fd(), name, &old, bytes);
}

void keepFileInPlace(int fd) {
    struct stat status;
    std::lock_guard lock(keptMutex);
    keptFile.reset();
    if (fd >= 0 && fstat(fd, &status) == 0) keptFile = FileIdentity{status.st_dev, status.st_ino};
}

} // namespace diz::core
