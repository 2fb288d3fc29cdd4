#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace net_test {

struct HttpRequest {
    std::string path;
    // Header names in lower case.
    std::map<std::string, std::string> headers;
};

// One connected client, as a route sees it.
class Client {
public:
    Client(int fd, const std::atomic<bool>& stopping, std::atomic<int>& hangUps)
        : fd_(fd), stopping_(stopping), hangUps_(hangUps) {}
    bool send(std::string_view bytes);
    // Holds the connection open for up to `ms`; true when the client hung up meanwhile.
    bool waitForHangUp(int ms);
    // Waits up to `ms` until the client's system has acknowledged every byte sent; whether it did.
    bool waitUntilAcknowledged(int ms);
    // The server is shutting down; a route that waits should give up.
    bool stopping() const { return stopping_; }

private:
    int fd_;
    const std::atomic<bool>& stopping_;
    std::atomic<int>& hangUps_;
};

using Route = std::function<void(const HttpRequest&, Client&)>;

// A small HTTP/1.1 server on 127.0.0.1 at a port the system picks, one thread per connection. Paths
// without a route answer 404.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, Route> routes);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(std::string_view path) const;
    std::vector<HttpRequest> requests() const;
    // Connections whose client hung up while a route held them open.
    int hangUps() const { return hangUps_; }

private:
    void acceptLoop();
    void serve(int fd);

    std::map<std::string, Route> routes_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> hangUps_{0};
    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

// A whole response with a Content-Length.
std::string response(int status, std::string_view body, std::string_view extraHeaders = "");
// A port on 127.0.0.1 where nothing listens.
uint16_t closedPort();

} // namespace net_test
