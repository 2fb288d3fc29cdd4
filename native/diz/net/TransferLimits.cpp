// The transfer limits, and the test-only primitive that lowers them (outside the "diz_" names; the
// program never binds it):
//   "harness_set_transfer_limits" (connect ms, stall ms, body bytes)  each positive number replaces that
//   limit, anything else restores its default; applies to transfers created afterwards
#include "net/TransferLimits.h"
#include "core/Primitives.h"

namespace diz::net {

TransferLimits& transferLimits() {
    static TransferLimits limits;
    return limits;
}

namespace {

int64_t chosen(dz_value value, int64_t fallback) {
    double number = dz_is_number(value) ? dz_to_float(value) : 0;
    return number >= 1 && number < 9.0e15 ? static_cast<int64_t>(number) : fallback;
}

dz_value setTransferLimits(dz_value connectMs, dz_value stallMs, dz_value bodyBytes) {
    const TransferLimits defaults;
    TransferLimits& limits = transferLimits();
    limits.connectTimeoutMs = chosen(connectMs, defaults.connectTimeoutMs);
    limits.stallMs = chosen(stallMs, defaults.stallMs);
    limits.maxBodyBytes = chosen(bodyBytes, defaults.maxBodyBytes);
    return dz_null();
}

} // namespace

} // namespace diz::net

DIZ_PRIMITIVE_TABLE(transferLimits,
                    diz::native::prim<&diz::net::setTransferLimits>("harness_set_transfer_limits"))
