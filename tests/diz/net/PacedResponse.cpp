/*
 * Sends a response in pieces, each one only on the test's say-so. The route and release() meet in
 * Shared, which the route's closure holds by shared_ptr. release raises released and waits for
 * delivered to catch up. The route waits until released passes its index, sends that piece and
 * waits for it to be acknowledged, then raises delivered.
 */
#include "PacedResponse.h"
#include <chrono>

namespace net_test {

namespace {

constexpr auto slice = std::chrono::milliseconds(20);
constexpr int deliveryMs = 5000;

} // namespace

PacedResponse::PacedResponse(std::vector<std::string> pieces) : shared_(std::make_shared<Shared>()) {
    shared_->pieces = std::move(pieces);
}

Route PacedResponse::route() const {
    return [shared = shared_](const HttpRequest&, Client& client) {
        for (size_t i = 0; i < shared->pieces.size(); ++i) {
            {
                std::unique_lock lock(shared->mutex);
                // Waits in 20 ms slices; it returns only when a slice timed out and the server is
                // stopping.
                while (shared->released <= i)
                    if (!shared->changed.wait_for(lock, slice, [&] { return shared->released > i; }) &&
                        client.stopping())
                        return;
            }
            // If the send fails or is not acknowledged within 5 s, delivered stays behind, and the
            // waiting release returns false after its own 5 s.
            if (!client.send(shared->pieces[i]) || !client.waitUntilAcknowledged(deliveryMs)) return;
            std::lock_guard lock(shared->mutex);
            shared->delivered = i + 1;
            shared->changed.notify_all();
        }
    };
}

bool PacedResponse::release() {
    std::unique_lock lock(shared_->mutex);
    size_t wanted = ++shared_->released;
    shared_->changed.notify_all();
    return shared_->changed.wait_for(lock, std::chrono::milliseconds(deliveryMs),
                                     [&] { return shared_->delivered >= wanted; });
}

} // namespace net_test
