/*
 * Drives one libcurl easy handle from setup to a final state. create refuses a bad request or
 * configures the handle, and attach adds it to a multi handle. libcurl then calls onBody, onHeader
 * and onSocket as data comes; the owner calls finish when libcurl reports the end and checkStall
 * on each poll. finish and fail save the status, size and cookies with keepInfo before closeEasy
 * frees the handle, so the getters keep answering. Once the state has left Loading, later finish,
 * fail and checkStall calls do nothing.
 */
#include "net/Transfer.h"
#include <algorithm>
#include <climits>
#include <cstring>

namespace diz::net {

namespace {

struct CurlSlist {
    curl_slist* list = nullptr;
    ~CurlSlist() { curl_slist_free_all(list); }
};

bool holdsLineBreak(const std::string& text) {
    // The view has length 3 so that NUL is among the searched characters; a plain literal would
    // end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

bool holdsControl(const std::string& text) {
    // Covers CR, LF, NUL and every other byte below 0x20, plus DEL.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The request's text unless it must be refused before anything is sent.
const char* refusal(const TransferRequest& request) {
    // Checked before any option is set, so a refused request never reaches libcurl.
    if (holdsControl(request.url)) return "Refused: the address holds a control character";
    if (holdsLineBreak(request.cookieString)) return "Refused: the cookie string holds a line break";
    if (holdsLineBreak(request.userPassword)) return "Refused: the user name or password holds a line break";
    return nullptr;
}

// The program's authentication flags, each mapped on its own so a change on either side stays local.
unsigned long curlAuth(int32_t authType) {
    // For example authType 5 gives basic plus negotiate; 0 gives no scheme, and setUp then sends
    // no credentials.
    unsigned long schemes = 0;
    if (authType & 1) schemes |= CURLAUTH_BASIC;
    if (authType & 2) schemes |= CURLAUTH_DIGEST;
    if (authType & 4) schemes |= CURLAUTH_NEGOTIATE;
    if (authType & 8) schemes |= CURLAUTH_NTLM;
    if (authType & 16) schemes |= CURLAUTH_DIGEST_IE;
    return schemes;
}

int32_t clampToInt(int64_t value) {
    // Keeps values above 2^31 − 1 from wrapping, while -1 stays -1.
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

std::unique_ptr<Transfer> Transfer::create(const TransferRequest& request, const TransferLimits& limits) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Transfer> transfer(new Transfer(easy, limits));
    // A refused or badly set-up transfer is already failed and has no handle; attach then leaves
    // it out of the multi handle.
    if (const char* refused = refusal(request))
        transfer->fail(refused);
    else if (CURLcode result = transfer->setUp(request); result != CURLE_OK)
        transfer->fail(std::string("Could not set up the transfer: ") + curl_easy_strerror(result));
    return transfer;
}

Transfer::Transfer(CURL* easy, const TransferLimits& limits)
    : easy_(easy), limits_(limits), lastByte_(Clock::now()) {}

Transfer::~Transfer() {
    closeEasy();
}

// TLS peers are always verified; only http and https are spoken, redirects included.
CURLcode Transfer::setUp(const TransferRequest& request) {
    CURLcode result = CURLE_OK;
    // After the first failing option the later ones are skipped, and that first error is returned.
    auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(easy_, option, value);
    };
    set(CURLOPT_ERRORBUFFER, errorBuffer_);
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, static_cast<long>(limits_.maxRedirects));
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectTimeoutMs));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
    set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    // libcurl hands the transfer only whole header lines, so the bytes are counted on its sockets;
    // a connection is therefore never shared with a later transfer.
    set(CURLOPT_SOCKOPTFUNCTION, &Transfer::onSocket);
    set(CURLOPT_SOCKOPTDATA, static_cast<void*>(this));
    set(CURLOPT_FORBID_REUSE, 1L);
    // An empty cookie file switches on the in-memory cookie engine, so received cookies can be listed.
    set(CURLOPT_COOKIEFILE, "");
    // An empty string sets no Cookie header.
    if (!request.cookieString.empty()) set(CURLOPT_COOKIE, request.cookieString.c_str());
    // Credentials go out only for the schemes the request allows.
    if (unsigned long schemes = curlAuth(request.authType)) {
        set(CURLOPT_HTTPAUTH, schemes);
        set(CURLOPT_USERPWD, request.userPassword.c_str());
    }
    set(CURLOPT_VERBOSE, request.verbose ? 1L : 0L);
    set(CURLOPT_STDERR, stderr);
    return result;
}

void Transfer::attach(CURLM* multi) {
    // A transfer that failed in create is never added, so libcurl never reports it and it stays
    // failed.
    if (state_ != State::Loading) return;
    CURLMcode added = curl_multi_add_handle(multi, easy_);
    if (added != CURLM_OK) {
        fail(curl_multi_strerror(added));
        return;
    }
    // Set only after success, so closeEasy removes the handle from a multi handle only if it was
    // added.
    multi_ = multi;
}

size_t Transfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    size_t n = size * count;
    // The size is checked before the bytes are stored; with the 256 MiB default, a chunk that
    // would pass it by one byte ends the transfer, and limitText_ says why.
    if (static_cast<int64_t>(transfer->body_.size() + n) > transfer->limits_.maxBodyBytes) {
        transfer->limitText_ =
            "Body larger than " + std::to_string(transfer->limits_.maxBodyBytes) + " bytes";
        // libcurl then ends the transfer with a write error, and finish prefers limitText_ over
        // that error's generic text.
        return CURL_WRITEFUNC_ERROR;
    }
    try {
        transfer->body_.insert(transfer->body_.end(), data, data + n);
    } catch (const std::bad_alloc&) {
        transfer->limitText_ = "Out of memory for the body";
        return CURL_WRITEFUNC_ERROR;
    }
    transfer->received_ += static_cast<int64_t>(n);
    // Received body bytes reset the stall clock.
    transfer->lastByte_ = Clock::now();
    return n;
}

size_t Transfer::onHeader(char*, size_t size, size_t count, void* self) {
    // Each header line also resets the stall clock; the data itself is not kept.
    static_cast<Transfer*>(self)->lastByte_ = Clock::now();
    return size * count;
}

int Transfer::onSocket(void* self, curl_socket_t fd, curlsocktype) {
    // Every socket libcurl opens for this transfer is watched, so bytes of an unfinished header
    // line still count against a stall.
    static_cast<Transfer*>(self)->arrivals_.watch(fd);
    return CURL_SOCKOPT_OK;
}

// Only a transfer that received an HTTP status counts as complete; every other end is a failure with
// the most precise text there is.
void Transfer::finish(CURLcode result) {
    if (state_ != State::Loading) return;
    // Must run before closeEasy, which frees the handle the info is read from.
    keepInfo();
    if (result == CURLE_FILESIZE_EXCEEDED)
        fail("Body larger than " + std::to_string(limits_.maxBodyBytes) + " bytes");
    else if (result != CURLE_OK)
        fail(!limitText_.empty() ? limitText_ : errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(result));
    else if (code_ <= 0)
        fail("No HTTP status was received");
    else {
        state_ = State::Complete;
        closeEasy();
    }
}

void Transfer::fail(std::string text) {
    if (state_ != State::Loading) return;
    keepInfo();
    state_ = State::Failed;
    error_ = std::move(text);
    // Swapping with an empty vector releases the memory, which clear would keep.
    Body().swap(body_);
    closeEasy();
}

void Transfer::checkStall(Clock::time_point now) {
    if (state_ != State::Loading) return;
    if (arrivals_.moreArrived()) lastByte_ = now;
    // With stallMs 60000, a transfer whose last byte came 60001 ms ago fails.
    if (now - lastByte_ > std::chrono::milliseconds(limits_.stallMs))
        fail("No data received for " + std::to_string(limits_.stallMs) + " ms");
}

// What the program may still ask once the handle is gone.
void Transfer::keepInfo() {
    if (!easy_) return;
    // code_ keeps its previous value if the query fails.
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code_);
    curl_off_t total = -1;
    // total_ is replaced only when the query succeeds.
    if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) == CURLE_OK) total_ = total;
    cookies_ = cookies();
}

void Transfer::closeEasy() {
    if (!easy_) return;
    // The handle leaves the multi handle before it is cleaned up.
    if (multi_) curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
    multi_ = nullptr;
}

int32_t Transfer::bytesTotal() const {
    curl_off_t total = total_;
    // While the handle lives, libcurl's current answer replaces the kept one.
    if (easy_) curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    return clampToInt(total);
}

int32_t Transfer::code() const {
    long code = code_;
    if (easy_) curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    return clampToInt(code);
}

void Transfer::dropBody() {
    bodyTaken_ = true;
    Body().swap(body_);
}

std::vector<std::string> Transfer::cookies() const {
    if (!easy_) return cookies_;
    CurlSlist list;
    std::vector<std::string> lines;
    // CurlSlist frees the list when the function returns, after the lines have been copied.
    if (curl_easy_getinfo(easy_, CURLINFO_COOKIELIST, &list.list) != CURLE_OK) return lines;
    for (curl_slist* item = list.list; item; item = item->next)
        lines.emplace_back(item->data);
    return lines;
}

} // namespace diz::net
