#pragma once
#include <cstdint>
#include <sys/types.h>
#include <vector>

namespace diz::net {

// The bytes arriving on a transfer's own connections, counted by the system below any framing, so a
// header line that comes a byte at a time still shows as bytes arriving.
class SocketArrivals {
public:
    // A socket the transfer has just opened.
    void watch(int fd);
    // Whether bytes arrived on any of its sockets since the last call. A socket closed since, or whose
    // number now names another file, is forgotten.
    bool moreArrived();

private:
    struct Watched {
        int fd;
        ino_t inode;
        uint64_t received;
    };
    std::vector<Watched> sockets_;
};

} // namespace diz::net
