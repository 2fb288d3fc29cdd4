#pragma once
#include "net/SocketArrivals.h"
#include "net/TransferLimits.h"
#include <chrono>
#include <cstdlib>
#include <curl/curl.h>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace diz::net {

// Storage for a body outside the collector's heap: a body is bytes, never pointers, and may be large.
template <class T> struct MallocAllocator {
    using value_type = T;
    MallocAllocator() = default;
    template <class U> MallocAllocator(const MallocAllocator<U>&) {}
    T* allocate(size_t n);
    void deallocate(T* p, size_t) { std::free(p); }
    friend bool operator==(const MallocAllocator&, const MallocAllocator&) { return true; }
};

template <class T> T* MallocAllocator<T>::allocate(size_t n) {
    if (void* p = std::malloc(n * sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
}

using Body = std::vector<uint8_t, MallocAllocator<uint8_t>>;

// What the program asks of one transfer.
struct TransferRequest {
    std::string url;
    int32_t authType = 0;
    std::string userPassword;
    std::string cookieString;
    bool verbose = false;
};

// One HTTP(S) fetch on its own libcurl handle. It is "loading" from creation until it either ends with
// an HTTP status ("complete") or fails for any reason ("failed", with a text); the body stays here until
// the program takes it.
class Transfer {
public:
    enum class State { Loading, Complete, Failed };
    using Clock = std::chrono::steady_clock;

    // Null only when libcurl cannot make a handle; a request refused before sending gives a failed
    // transfer, so the program hears why.
    static std::unique_ptr<Transfer> create(const TransferRequest& request, const TransferLimits& limits);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Hands the transfer to the multi handle that advances it; a failure to do so fails the transfer.
    void attach(CURLM* multi);
    // libcurl has finished the transfer with this result.
    void finish(CURLcode result);
    void fail(std::string text);
    // Fails the transfer when no byte has come for longer than the stall limit; every byte counts,
    // also those of a header line not yet complete.
    void checkStall(Clock::time_point now);

    State state() const { return state_; }
    int32_t bytesLoaded() const { return static_cast<int32_t>(received_); }
    // Negative until the size is known.
    int32_t bytesTotal() const;
    int32_t code() const;
    const std::string& errorText() const { return error_; }
    // The received body while the program has not taken it; null otherwise.
    const Body* body() const { return state_ == State::Complete && !bodyTaken_ ? &body_ : nullptr; }
    void dropBody();
    std::vector<std::string> cookies() const;

private:
    Transfer(CURL* easy, const TransferLimits& limits);
    CURLcode setUp(const TransferRequest& request);
    void keepInfo();
    void closeEasy();
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static int onSocket(void* self, curl_socket_t fd, curlsocktype purpose);

    CURL* easy_;
    CURLM* multi_ = nullptr;
    TransferLimits limits_;
    State state_ = State::Loading;
    Body body_;
    int64_t received_ = 0;
    bool bodyTaken_ = false;
    long code_ = 0;
    int64_t total_ = -1;
    std::vector<std::string> cookies_;
    std::string error_;
    std::string limitText_;
    Clock::time_point lastByte_;
    SocketArrivals arrivals_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

} // namespace diz::net
