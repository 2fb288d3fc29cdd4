/*
 * Writes a whole buffer, retrying after EINTR and short writes.
 */
#include "core/WriteAll.h"
#include <cerrno>
#include <unistd.h>

namespace diz::core {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes would loop forever, so it fails with EIO as the reason.
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace diz::core
