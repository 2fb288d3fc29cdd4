/*
 * Keeps every transfer in one registry keyed by an increasing number, while the handle boxes the
 * program sees hold only that number. startTransfer sets libcurl up when needed, creates and
 * attaches a transfer and boxes its ticket. findTransfer and releaseTransfer look the number up.
 * advanceTransfers drives the shared multi handle, gives each finished result to its transfer and
 * checks stalls. shutdownTransfers frees every transfer and tears libcurl down.
 */
#include "net/Transfers.h"
#include "core/Shutdown.h"
#include "core/Values.h"
#include <map>

namespace diz::net {

namespace {

// What a handle box holds: the transfer's number, never its address, so a box outliving its transfer
// (released, or after shutdown) finds nothing instead of freed memory.
struct Ticket {
    uint64_t id;
};

struct Registry {
    bool curlReady = false;
    CURLM* multi = nullptr;
    uint64_t nextId = 1;
    std::map<uint64_t, std::unique_ptr<Transfer>> live;
};

// Never destroyed: a finaliser may still run late in the process.
Registry& registry() {
    static Registry* instance = new Registry();
    return *instance;
}

void forgetTicket(void* pointer) {
    auto* ticket = static_cast<Ticket*>(pointer);
    // Frees the transfer if it is still live; a number already released is simply not found by
    // erase.
    registry().live.erase(ticket->id);
    delete ticket;
}

Ticket* ticketOf(dz_value handle) {
    return static_cast<Ticket*>(dz_handle_pointer(handle, native::TransferHandle));
}

} // namespace

void initializeTransfers() {
    Registry& r = registry();
    // The static's initializer registers the shutdown hook once per process.
    static const bool hooked = (core::addShutdownHook(&shutdownTransfers), true);
    (void)hooked;
    // A failed global init is tried again on the next call.
    if (!r.curlReady) r.curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (r.curlReady && !r.multi) r.multi = curl_multi_init();
}

dz_value startTransfer(const TransferRequest& request) {
    initializeTransfers();
    Registry& r = registry();
    if (!r.multi) return dz_null();
    std::unique_ptr<Transfer> transfer = Transfer::create(request, transferLimits());
    // A transfer refused before sending still gets an id, so the program can read the reason.
    if (!transfer) return dz_null();
    transfer->attach(r.multi);
    uint64_t id = r.nextId++;
    r.live.emplace(id, std::move(transfer));
    return dz_handle_new(native::TransferHandle, new Ticket{id}, &forgetTicket);
}

Transfer* findTransfer(dz_value handle) {
    Ticket* ticket = ticketOf(handle);
    if (!ticket) return nullptr;
    auto found = registry().live.find(ticket->id);
    return found == registry().live.end() ? nullptr : found->second.get();
}

void advanceTransfers(Transfer::Clock::time_point now) {
    Registry& r = registry();
    if (!r.multi || r.live.empty()) return;
    int running = 0;
    curl_multi_perform(r.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(r.multi, &left)) {
        // Only DONE messages carry a result.
        if (message->msg != CURLMSG_DONE) continue;
        CURLcode result = message->data.result;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        // The private pointer was set to the Transfer itself in setUp; finish closes the easy
        // handle, so the transfer is not reported again.
        if (owner) reinterpret_cast<Transfer*>(owner)->finish(result);
    }
    // Stall checks run after the results are delivered, so a transfer finished this round is no
    // longer loading and is skipped.
    for (auto& [id, transfer] : r.live)
        transfer->checkStall(now);
}

void releaseTransfer(dz_value handle) {
    // Erasing frees the Transfer, whose destructor removes its handle from the multi handle; the
    // box stays and later finds nothing.
    if (Ticket* ticket = ticketOf(handle)) registry().live.erase(ticket->id);
}

void shutdownTransfers() {
    Registry& r = registry();
    // Transfers are freed first, so their handles leave the multi handle before it is cleaned up.
    r.live.clear();
    if (r.multi) curl_multi_cleanup(r.multi);
    r.multi = nullptr;
    if (r.curlReady) curl_global_cleanup();
    r.curlReady = false;
}

} // namespace diz::net
