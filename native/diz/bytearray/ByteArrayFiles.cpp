// Whole files into byte arrays and back. Only regular files are read or replaced, so a device or a
// pipe named by mistake can neither block the program nor be written to.
#include "bridge/ByteArrayBridge.h"
#include "core/Primitives.h"
#include "core/Values.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class File {
public:
    File(const std::string& path, int flags)
        : fd_(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666)),
          openError_(fd_ < 0 ? errno : 0) {}
    ~File() {
        if (fd_ >= 0) close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Why the file is unusable, or null when it is an open regular file.
    const char* problem() const {
        off_t size;
        if (fd_ < 0) return std::strerror(openError_);
        return regular(size) ? nullptr : "not a regular file";
    }
    // Open and a regular file; `size` is its size.
    bool regular(off_t& size) const {
        struct stat info;
        if (fd_ < 0 || fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return false;
        size = info.st_size;
        return true;
    }
    int fd() const { return fd_; }
    bool closeChecked() {
        int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

private:
    int fd_;
    int openError_;
};

// The path as given. A path with a zero byte inside would name a different file, so it counts as none.
bool pathOf(dz_value value, std::string& path) {
    int32_t length = 0;
    const char* bytes = dz_to_text(value, &length);
    if (!bytes || length == 0 || std::memchr(bytes, 0, length)) return false;
    path.assign(bytes, length);
    return true;
}

dz_value readFile(dz_value pathValue) {
    std::string path;
    if (!pathOf(pathValue, path)) return dz_null();
    File file(path, O_RDONLY);
    off_t size = 0;
    if (!file.regular(size) || size > INT32_MAX) return dz_null();
    dz_value array = diz::native::makeByteArray(static_cast<int32_t>(size));
    uint8_t* data = diz::native::byteArrayData(array);
    if (size > 0 && !data) return dz_null();
    off_t done = 0;
    while (done < size) {
        ssize_t n = read(file.fd(), data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return dz_null();
        if (n == 0) break;
        done += n;
    }
    // The file shrank while it was read: the array holds what was there.
    if (done < size) diz::native::resizeByteArray(array, static_cast<int32_t>(done));
    return array;
}

bool writeAll(int fd, const uint8_t* data, int32_t length) {
    int32_t done = 0;
    while (done < length) {
        ssize_t n = write(fd, data + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<int32_t>(n);
    }
    return true;
}

dz_value failedWrite(const std::string& path, const char* reason) {
    std::fprintf(stderr, "diz_byte_array_overwrite_file: cannot write \"%s\": %s\n", path.c_str(), reason);
    return dz_bool(0);
}

// Replaces the file's content with the array's; true when it did. Nothing is touched unless the path
// names a regular file (or nothing yet) and the value is a byte array.
dz_value overwriteFile(dz_value pathValue, dz_value array) {
    std::string path;
    if (!pathOf(pathValue, path)) return failedWrite(path, "no usable path");
    if (!diz::native::isByteArray(array)) return failedWrite(path, "not a byte array");
    int32_t length = diz::native::byteArrayLength(array);
    const uint8_t* data = diz::native::byteArrayData(array);
    if (length > 0 && !data) return failedWrite(path, "the byte array has no storage");
    File file(path, O_WRONLY | O_CREAT);
    if (const char* problem = file.problem()) return failedWrite(path, problem);
    if (ftruncate(file.fd(), 0) != 0 || !writeAll(file.fd(), data, length) || !file.closeChecked())
        return failedWrite(path, std::strerror(errno));
    return dz_bool(1);
}

} // namespace

DIZ_PRIMITIVE_TABLE(byteArrayFiles, diz::native::prim<&readFile>("diz_byte_array_read_file"),
                    diz::native::prim<&overwriteFile>("diz_byte_array_overwrite_file"))
