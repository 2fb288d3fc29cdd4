/*
 * A small HTTP test server on the loopback address with one thread per connection. The constructor
 * binds port 0 and starts the acceptor thread, which polls the listener in 20 ms slices so it
 * notices stopping_. Each accepted socket gets a worker that reads the request head and records it
 * under mutex_. The worker then hands a Client to the route matching the path without its query,
 * or answers 404. Every Client refers to the server's stopping_ and hangUps_, so routes see
 * shutdown and report hang-ups. The destructor stops and joins all threads before closing the
 * listener.
 */
#include "LoopbackServer.h"
#include "dizrt/Collector.h"
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net_test {

namespace {

// Longest wait between checks of stopping_ and of the deadlines below, and the step by which
// waitForHangUp counts time.
constexpr int sliceMs = 20;

// Port 0 asks bind to choose a free port.
sockaddr_in loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// After binding port 0, this reads back the port the system chose.
uint16_t portOf(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// True when any event is ready within ms; a timeout returns false.
bool readable(int fd, int ms) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, ms) > 0;
}

// Lowers ASCII letters only, so header lookups ignore case.
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Reads the request head; false when none came within a couple of seconds.
bool readHead(int fd, HttpRequest& request) {
    // Bytes that follow the blank line are kept in head but never read; a closed connection or
    // recv error gives false.
    std::string head;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (!readable(fd, sliceMs)) continue;
        char buffer[4096];
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        head.append(buffer, static_cast<size_t>(n));
    }
    // For "GET /text?x HTTP/1.1" the spaces are at 3 and 11, so path is substr(4, 7) = "/text?x";
    // the query is stripped later in serve.
    size_t lineEnd = head.find("\r\n");
    std::string line = head.substr(0, lineEnd);
    size_t first = line.find(' ');
    size_t second = line.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos) return false;
    request.path = line.substr(first + 1, second - first - 1);
    // Walks the header lines until the empty line (end == at). Lines without a colon are skipped,
    // leading spaces of a value are dropped, and a repeated name keeps its last value.
    for (size_t at = lineEnd + 2; at < head.size();) {
        size_t end = head.find("\r\n", at);
        if (end == std::string::npos || end == at) break;
        std::string header = head.substr(at, end - at);
        size_t colon = header.find(':');
        if (colon != std::string::npos) {
            size_t value = header.find_first_not_of(' ', colon + 1);
            request.headers[lower(header.substr(0, colon))] =
                value == std::string::npos ? "" : header.substr(value);
        }
        at = end + 2;
    }
    return true;
}

// Any other status gets "Status", e.g. "HTTP/1.1 500 Status".
const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

// Loops because send may write only part. MSG_NOSIGNAL turns writing to a closed peer into an
// error instead of SIGPIPE, and EINTR is retried.
bool Client::send(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Bytes the client sends are read and dropped. Only end-of-stream or an error counts as a hang-up,
// and false means the time ran out or the server is stopping.
bool Client::waitForHangUp(int ms) {
    for (int waited = 0; waited < ms && !stopping_; waited += sliceMs) {
        if (!readable(fd_, sliceMs)) continue;
        char byte;
        if (recv(fd_, &byte, 1, 0) <= 0) {
            ++hangUps_;
            return true;
        }
    }
    return false;
}

// The send queue holds what is unsent or not yet acknowledged.
bool Client::waitUntilAcknowledged(int ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int queued = 0;
        // SIOCOUTQ gives the bytes still in this socket's send queue; if the ioctl fails, the
        // answer is false.
        if (ioctl(fd_, SIOCOUTQ, &queued) != 0) return false;
        if (queued == 0) return true;
        if (stopping_ || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::LoopbackServer(std::map<std::string, Route> routes) : routes_(std::move(routes)) {
    // The listen backlog is 16; any failure in socket, bind or listen throws before a thread
    // exists.
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    // Set before the acceptor starts, so url() works as soon as the constructor returns.
    port_ = portOf(listener_);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    // The acceptor is joined first, so workers_ no longer grows while it is walked; workers in
    // routes see stopping_ and give up.
    stopping_ = true;
    acceptor_.join();
    for (std::thread& worker : workers_)
        worker.join();
    close(listener_);
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// Returns a copy taken under the lock, so a test can read while workers append.
std::vector<HttpRequest> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Server threads allocate through the collector's operator new, so they register with it.
void LoopbackServer::acceptLoop() {
    dz::RegisteredThread registered;
    while (!stopping_) {
        if (!readable(listener_, sliceMs)) continue;
        // A failed accept is ignored. workers_ is touched only by this thread until the destructor
        // joins it.
        int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        workers_.emplace_back([this, fd] { serve(fd); });
    }
}

void LoopbackServer::serve(int fd) {
    dz::RegisteredThread registered;
    // If no head arrives, nothing is recorded and the socket is closed with no response.
    HttpRequest request;
    if (readHead(fd, request)) {
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        Client client(fd, stopping_, hangUps_);
        // Query stripped: "/text?x" matches the route "/text" exactly.
        std::string path = request.path.substr(0, request.path.find('?'));
        auto route = routes_.find(path);
        if (route == routes_.end())
            client.send(response(404, "no such page"));
        else
            route->second(request, client);
    }
    // Closed after the route returns, which is what ends an unsized body.
    close(fd);
}

// e.g. response(404, "no such page") is "HTTP/1.1 404 Not Found\r\nContent-Length:
// 12\r\nConnection: close\r\n\r\nno such page". Each extra header must end in \r\n.
std::string response(int status, std::string_view body, std::string_view extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
           std::string(extraHeaders) + "\r\n" + std::string(body);
}

// Binds a socket without listening, reads its port, then closes it, so a connection to that port
// is refused.
uint16_t closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    uint16_t port = portOf(fd);
    close(fd);
    return port;
}

} // namespace net_test
