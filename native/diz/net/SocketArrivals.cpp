/*
 * Tells whether new bytes arrived on watched sockets by comparing the kernel's TCP receive count
 * with the last one seen. Each socket is keyed by descriptor and inode, so a descriptor reused for
 * another file is noticed. watch stores a socket with its count at that moment; moreArrived first
 * drops stale entries and then updates the counts.
 */
#include "net/SocketArrivals.h"
#include <cstddef>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <vector>

namespace diz::net {

namespace {

std::optional<ino_t> inodeOf(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;
    return status.st_ino;
}

std::optional<uint64_t> receivedOn(int fd) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return std::nullopt;
    // A kernel that fills a shorter tcp_info without the receive counter makes the count unknown.
    if (size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received) return std::nullopt;
    return info.tcpi_bytes_received;
}

} // namespace

void SocketArrivals::watch(int fd) {
    if (std::optional<ino_t> inode = inodeOf(fd))
        sockets_.push_back({fd, *inode, receivedOn(fd).value_or(0)});
}

bool SocketArrivals::moreArrived() {
    // A closed descriptor gives no inode and a reused one gives another inode; both compare
    // unequal, so the entry is dropped.
    std::erase_if(sockets_, [](const Watched& socket) { return inodeOf(socket.fd) != socket.inode; });
    bool arrived = false;
    for (Watched& socket : sockets_) {
        std::optional<uint64_t> received = receivedOn(socket.fd);
        // An unknown or unchanged count leaves the stored value alone.
        if (!received || *received <= socket.received) continue;
        socket.received = *received;
        arrived = true;
    }
    return arrived;
}

} // namespace diz::net
