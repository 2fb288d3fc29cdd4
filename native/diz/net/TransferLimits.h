#pragma once
#include <cstdint>

namespace diz::net {

// Bounds on every transfer, kept in one place: a transfer that passes one ends as an error.
struct TransferLimits {
    int64_t connectTimeoutMs = 30000;
    // No byte received for this long ends the transfer.
    int64_t stallMs = 60000;
    int64_t maxBodyBytes = int64_t{256} << 20;
    int32_t maxRedirects = 10;
};

// The limits new transfers take; tests may lower them through "harness_set_transfer_limits".
TransferLimits& transferLimits();

} // namespace diz::net
