/*
 * Runs a loader per request. A local path is read at once through ByteArray::readFile and ends in
 * COMPLETE or IO_ERROR before load returns. A network address gets a native handle from
 * diz_curl_create and joins the static active list. dizPollData then runs native processing and
 * calls update on each listed loader. update hands the loader to the native side, reads the byte
 * counts, state and status code, and dispatches OPEN, PROGRESS, COMPLETE or IO_ERROR. The active
 * list and the chain of running walks are static and shared by every loader; boot binds the native
 * primitives these calls go through.
 */
#include "diz/net/URLLoader.h"
#include "diz/events/Event.h"
#include "diz/events/IOErrorEvent.h"
#include "diz/events/ProgressEvent.h"
#include "diz/net/URLLoaderDataFormat.h"
#include "diz/utils/ByteArray.h"
#include "dizrt/Thrown.h"

namespace diz::net {

// Turns each entry of the primitives table into a static reflected member, so every native slot
// can be reached by name.
#define DIZ_URL_LOADER_SLOT_MEMBER(name, argc) DZ_STATIC(URLLoader, name),

DZ_MEMBERS(URLLoader){DZ_FIELD(URLLoader, bytesLoaded),
                      DZ_FIELD(URLLoader, bytesTotal),
                      DZ_FIELD(URLLoader, data),
                      DZ_FIELD(URLLoader, dataFormat),
                      DZ_FIELD(URLLoader, dizHandle),
                      DZ_FIELD(URLLoader, state),
                      DZ_METHOD(URLLoader, close),
                      DZ_METHOD(URLLoader, getCookies),
                      DZ_METHOD(URLLoader, load),
                      DZ_METHOD(URLLoader, onError),
                      DZ_METHOD(URLLoader, update),
                      DZ_STATIC_OP(URLLoader, hasActive),
                      DZ_STATIC_OP(URLLoader, initialize),
                      DZ_STATIC_OP(URLLoader, dizLoadPending),
                      DZ_STATIC_OP(URLLoader, dizPollData),
                      DZ_STATIC(URLLoader, activeLoaders),
                      DZ_STATIC(URLLoader, urlInvalid),
                      DZ_STATIC(URLLoader, urlInit),
                      DZ_STATIC(URLLoader, urlLoading),
                      DZ_STATIC(URLLoader, urlComplete),
                      DZ_STATIC(URLLoader, urlError),
                      DIZ_URL_LOADER_PRIMITIVES(DIZ_URL_LOADER_SLOT_MEMBER)};
// Registered under EventDispatcher, with boot as its startup hook and a constructor that takes one
// request.
DZ_DEFINE_CLASS(URLLoader, "diz.net.URLLoader", &events::EventDispatcher::info, &URLLoader::boot,
                URLRequest*);

// Copies the private state numbers into public statics so they can be read by name, then binds
// every primitive slot.
void URLLoader::boot() {
    activeLoaders = new LoaderList();
    urlInvalid = Invalid;
    urlInit = Init;
    urlLoading = Loading;
    urlComplete = Complete;
    urlError = Failed;
    DIZ_URL_LOADER_PRIMITIVES(DIZ_BIND_PRIMITIVE_SLOT)
}

namespace {

// Shared by a failed native create and by a file that cannot be read.
const char* const couldNotOpen = "Could not open URL";

// Case-sensitive, on the first seven characters, so every secure address qualifies through "https:/".
bool isNetworkAddress(const dz::String& url) {
    std::string_view head = url.view().substr(0, 7);
    return head.size() == 7 && (head == "http://" || head == "https:/");
}

} // namespace

// A bytesTotal of -1 means the total is not yet known; update treats its first move off a negative
// value as the OPEN signal.
URLLoader::URLLoader(URLRequest* request)
    : EventDispatcher(nullptr), bytesLoaded(0), bytesTotal(-1), dataFormat(URLLoaderDataFormat::TEXT),
      dizHandle(0), state(Invalid) {
    // A local-path request finishes inside this call, so its events go out before any caller can
    // add a listener.
    if (request) load(request);
}

bool URLLoader::binary() const {
    // A null format counts as text. Comparing indices rather than pointers lets a format value
    // made by index still count as BINARY.
    return dataFormat && dz::enumIndex(dataFormat) == dz::enumIndex(URLLoaderDataFormat::BINARY);
}

dz::Value URLLoader::dataOf(const dz::Value& bytes) const {
    if (binary()) return bytes;
    // In text mode anything other than a ByteArray, null included, becomes the empty string.
    auto* array = dynamic_cast<utils::ByteArray*>(bytes.object());
    return dz::Value(array ? array->asString() : dz::String(""));
}

void URLLoader::load(URLRequest* request) {
    // Any earlier transfer is ended first, so its handle can never report into this load.
    endTransfer();
    state = Init;
    dz::String url = request ? request->url : dz::String();
    if (!isNetworkAddress(url)) {
        loadFile(url);
        return;
    }
    dizHandle = dz::call(diz_curl_create, {url, request->authType, request->userPassword,
                                           request->cookieString, request->verbose});
    // The loader is not listed after a failed create, so no poll ever updates it.
    if (dizHandle.isNull()) {
        onError(couldNotOpen);
        return;
    }
    // New loads go to the front, so the next poll updates the newest first.
    listed().pushFront(this);
}

// One transfer per loader: a new load ends the previous one, so the loader is listed once and an old
// transfer can never report into newer data.
void URLLoader::endTransfer() {
    if (activeLoaders) activeLoaders->items.remove(this);
    // Every nested poll's waiting list is cleared of this loader, so no running walk updates it
    // with the new handle.
    for (Walk* walk = walks; walk; walk = walk->outer)
        walk->waiting->items.remove(this);
    if (dizHandle.isObject()) dz::call(diz_curl_release, {dizHandle});
}

// A file that cannot be read is an error, not an empty success.
void URLLoader::loadFile(const dz::String& path) {
    try {
        utils::ByteArray* bytes = utils::ByteArray::readFile(path);
        if (!bytes) {
            onError(couldNotOpen);
            return;
        }
        // The data is set before COMPLETE goes out, so listeners read the result.
        data = dataOf(dz::Value(bytes));
    } catch (const dz::Thrown& thrown) {
        // The thrown value becomes the error text, and no COMPLETE follows.
        onError(dz::toText(thrown.value()));
        return;
    }
    dispatchEvent(new events::Event(events::Event::COMPLETE));
}

void URLLoader::update() {
    // A handle cleared by failWith makes every later call return here, so a failure is reported
    // only once.
    if (dizHandle.isNull()) return;
    int32_t loadedBefore = bytesLoaded;
    int32_t totalBefore = bytesTotal;
    dz::call(diz_curl_update_loader, {dizHandle, dz::Value(this)});
    // Example: the total goes from -1 to 2048 and loaded from 0 to 512, which sends OPEN and then
    // PROGRESS. If the total goes from -1 to 0, nothing is sent.
    if (totalBefore >= 0 || bytesTotal > 0) {
        if (totalBefore < 0) dispatchEvent(new events::Event(events::Event::OPEN));
        if (bytesTotal > 0 && bytesLoaded != loadedBefore)
            dispatchEvent(new events::ProgressEvent(events::ProgressEvent::PROGRESS, false, false,
                                                    bytesLoaded, bytesTotal));
    }
    // The status code is read on every update, even while the transfer is still loading.
    int32_t code = dz::toInt(dz::call(diz_curl_get_code, {dizHandle}));
    // Example: Complete with code 200 sets data and sends COMPLETE; Complete with 404 fails with
    // "HTTP status code 404". Either way the state is no longer Loading, so the poll drops the
    // loader.
    if (state == Complete && code < 400) {
        data = dataOf(dz::call(diz_curl_get_data, {dizHandle}));
        dispatchEvent(new events::Event(events::Event::COMPLETE));
    } else if (state == Complete) {
        failWith(dz::String("HTTP status code ") + dz::String::fromInt(code), code);
    } else if (state == Failed) {
        failWith(dz::fromValue<dz::String>(dz::call(diz_curl_get_error_message, {dizHandle})), code);
    }
}

// The handle is dropped before the event goes out, so a listener sees the transfer gone.
void URLLoader::failWith(dz::String text, int32_t code) {
    auto* event = new events::IOErrorEvent(events::IOErrorEvent::IO_ERROR, {true, true}, false, text, code);
    // Clearing the handle makes the next update return at once.
    dizHandle = dz::Value();
    dispatchEvent(event);
}

void URLLoader::onError(dz::String message) {
    // Status 0 marks an error that carries no HTTP code.
    dispatchEvent(new events::IOErrorEvent(events::IOErrorEvent::IO_ERROR, {true, true}, false, message, 0));
}

dz::StringArray* URLLoader::getCookies() {
    // Gives null when the native answer is not an array; otherwise each item is converted to text.
    auto* answer = dynamic_cast<dz::ArrayBase*>(dz::call(diz_curl_get_cookies, {dizHandle}).object());
    if (!answer) return nullptr;
    auto* cookies = new dz::StringArray();
    for (int32_t i = 0; i < answer->length(); ++i)
        cookies->items.push_back(dz::toText(answer->get(i)));
    return cookies;
}

void URLLoader::initialize(dz::String text) {
    // The text is passed unchanged to the native initializer.
    dz::call(diz_curl_initialize, {text});
}

// The program may write the list by name, null included.
URLLoader::LoaderList& URLLoader::listed() {
    if (!activeLoaders) activeLoaders = new LoaderList();
    return *activeLoaders;
}

void URLLoader::keepIfLoading(URLLoader* loader) {
    // Only loaders still Loading go back on the list; Complete and Failed ones drop off it.
    if (loader->state == Loading) listed().pushFront(loader);
}

// Loaders are taken off one at a time, so a load started from a listener can take its loader off the
// walk before the walk updates it with the new transfer. Loaders not yet updated when a listener threw
// stay listed for the next poll.
void URLLoader::dizPollData() {
    if (!hasActive()) return;
    dz::call(diz_curl_process_loaders);
    // The Walk registers itself as the innermost walk, and its destructor unlinks it even when a
    // listener throws.
    Walk walk(activeLoaders);
    // The walk is swapped out for a fresh list first, so loaders that listeners start during the
    // walk land on the new list and not on the one being walked.
    activeLoaders = new LoaderList();
    while (!walk.waiting->empty()) {
        URLLoader* loader = walk.waiting->items.front();
        walk.waiting->items.pop_front();
        try {
            loader->update();
        } catch (...) {
            keepIfLoading(loader);
            // Leftovers are appended after the current loader and after any loads started by
            // listeners, and the exception then goes on to the caller.
            listed().items.splice(listed().items.end(), walk.waiting->items);
            throw;
        }
        keepIfLoading(loader);
    }
}

} // namespace diz::net
