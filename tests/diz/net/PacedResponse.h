#pragma once
#include "LoopbackServer.h"
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace net_test {

// A response sent in pieces, each only when the test lets it go, and the test learns when a piece has
// reached the client's system; so what a poll finds never depends on how fast the threads run. Declare
// it before the server that serves its route: a route still waiting gives up when the server stops.
class PacedResponse {
public:
    explicit PacedResponse(std::vector<std::string> pieces);

    Route route() const;
    // Lets the next piece go and waits until the client's system has acknowledged it; whether it did.
    bool release();

private:
    struct Shared {
        std::vector<std::string> pieces;
        std::mutex mutex;
        std::condition_variable changed;
        size_t released = 0;
        size_t delivered = 0;
    };
    std::shared_ptr<Shared> shared_;
};

} // namespace net_test
