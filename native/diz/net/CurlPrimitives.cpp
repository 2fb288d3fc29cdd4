// The transfer primitives the URL loader binds. Nothing here waits: the program's poll calls
// "diz_curl_process_loaders", which moves every transfer as far as it can, and then asks each
// loader's transfer for its news.
#include "bridge/ByteArrayBridge.h"
#include "core/Primitives.h"
#include "core/Values.h"
#include "net/Transfers.h"
#include <cstring>

namespace {

using diz::net::Transfer;

// The loader's states as the program numbers them.
constexpr int32_t loading = 2;
// Loading, complete and failed are the only states this file reports to the program.
constexpr int32_t complete = 3;
constexpr int32_t failed = 4;

const char* const unknownTransfer = "Unknown transfer";

// Copies the program's values into a request and starts it. The answer is null when libcurl cannot
// be set up or cannot make a handle, but a request refused for its content still gets a handle
// whose transfer has failed.
dz_value create(dz_value url, dz_value authType, dz_value userPassword, dz_value cookieString,
                dz_value verbose) {
    diz::net::TransferRequest request;
    request.url = diz::native::text(url);
    request.authType = dz_to_int(authType);
    request.userPassword = diz::native::text(userPassword);
    request.cookieString = diz::native::text(cookieString);
    request.verbose = dz_to_bool(verbose) != 0;
    return diz::net::startTransfer(request);
}

// Advances every transfer at the current time, including the stall check.
dz_value processLoaders() {
    diz::net::advanceTransfers();
    return dz_null();
}

int32_t stateNumber(Transfer::State state) {
    switch (state) {
    case Transfer::State::Loading:
        return loading;
    case Transfer::State::Complete:
        return complete;
    case Transfer::State::Failed:
        return failed;
    }
    // Reached only by a value outside the three listed states, which then reads as failed.
    return failed;
}

dz_value updateLoader(dz_value handle, dz_value loader) {
    static const int32_t loadedId = dz_name_id("bytesLoaded");
    static const int32_t totalId = dz_name_id("bytesTotal");
    static const int32_t stateId = dz_name_id("state");
    Transfer* transfer = diz::net::findTransfer(handle);
    // An unknown or released handle marks the loader failed and leaves its byte counts as they
    // were.
    if (!transfer) {
        dz_set_field_id(loader, stateId, dz_int(failed));
        return dz_null();
    }
    dz_set_field_id(loader, loadedId, dz_int(transfer->bytesLoaded()));
    // The total stays negative until the size is known, so early on the program may see 0 loaded
    // of -1.
    dz_set_field_id(loader, totalId, dz_int(transfer->bytesTotal()));
    dz_set_field_id(loader, stateId, dz_int(stateNumber(transfer->state())));
    return dz_null();
}

dz_value getCode(dz_value handle) {
    Transfer* transfer = diz::net::findTransfer(handle);
    // 0 stands both for an unknown handle and for a transfer with no status yet.
    return dz_int(transfer ? transfer->code() : 0);
}

// The body crosses once: after the byte array holds it, the native copy is freed.
dz_value getData(dz_value handle) {
    Transfer* transfer = diz::net::findTransfer(handle);
    const diz::net::Body* body = transfer ? transfer->body() : nullptr;
    // There is a body only after completion and only until it is taken, so a second call answers
    // null.
    if (!body) return dz_null();
    dz_value array = diz::native::makeByteArray(static_cast<int32_t>(body->size()));
    uint8_t* data = diz::native::byteArrayData(array);
    // A byte array without storage for a non-empty body answers null and keeps the native body, so
    // a later call can try again.
    if (!body->empty() && !data) return dz_null();
    if (!body->empty()) std::memcpy(data, body->data(), body->size());
    // From here on the transfer's body() answers null.
    transfer->dropBody();
    return array;
}

dz_value getErrorMessage(dz_value handle) {
    Transfer* transfer = diz::net::findTransfer(handle);
    // An unknown handle still gets an error text; a known transfer that has not failed answers
    // null.
    if (!transfer) return dz_string(unknownTransfer, -1);
    return transfer->state() == Transfer::State::Failed ? diz::native::string(transfer->errorText())
                                                        : dz_null();
}

dz_value getCookies(dz_value handle) {
    Transfer* transfer = diz::net::findTransfer(handle);
    if (!transfer) return dz_null();
    // These come from libcurl's cookie engine while the handle lives, or from the list kept when
    // the transfer ended.
    std::vector<std::string> cookies = transfer->cookies();
    dz_value array = dz_array_new(static_cast<int32_t>(cookies.size()));
    for (size_t i = 0; i < cookies.size(); ++i)
        dz_array_set(array, static_cast<int32_t>(i), diz::native::string(cookies[i]));
    return array;
}

// Sets up the transfer layer ahead of the first transfer; the text is not needed.
dz_value initialize(dz_value) {
    diz::net::initializeTransfers();
    return dz_null();
}

dz_value release(dz_value handle) {
    diz::net::releaseTransfer(handle);
    return dz_null();
}

} // namespace

using diz::native::prim;

// Binds each function under the name the program calls it by.
DIZ_PRIMITIVE_TABLE(curl, prim<&create>("diz_curl_create"), prim<&processLoaders>("diz_curl_process_loaders"),
                    prim<&updateLoader>("diz_curl_update_loader"), prim<&getCode>("diz_curl_get_code"),
                    prim<&getData>("diz_curl_get_data"), prim<&getErrorMessage>("diz_curl_get_error_message"),
                    prim<&getCookies>("diz_curl_get_cookies"), prim<&initialize>("diz_curl_initialize"),
                    prim<&release>("diz_curl_release"))
