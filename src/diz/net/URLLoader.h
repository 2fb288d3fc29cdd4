#pragma once
#include "diz/PrimitiveSlots.h"
#include "diz/events/EventDispatcher.h"
#include "diz/net/URLRequest.h"
#include "dizrt/Enum.h"
#include "dizrt/Map.h"

#define DIZ_URL_LOADER_PRIMITIVES(X)                                                                         \
    X(diz_curl_create, 5)                                                                                    \
    X(diz_curl_process_loaders, 0)                                                                           \
    X(diz_curl_update_loader, 2)                                                                             \
    X(diz_curl_get_code, 1)                                                                                  \
    X(diz_curl_get_error_message, 1)                                                                         \
    X(diz_curl_get_data, 1)                                                                                  \
    X(diz_curl_get_cookies, 1)                                                                               \
    X(diz_curl_initialize, 1)                                                                                \
    X(diz_curl_release, 1)

namespace diz::net {

// Loads one request at a time and reports through events. A network address is fetched by the native
// library and advanced on every poll; anything else is read at once as a local file.
class URLLoader : public events::EventDispatcher {
    DZ_CLASS(URLLoader)
public:
    using LoaderList = dz::List<URLLoader*>;

    explicit URLLoader(dz::EmptyTag e) : EventDispatcher(e) {}
    explicit URLLoader(URLRequest* request = nullptr);

    // Has no effect: a running transfer goes on and its events still come.
    virtual void close() {}
    virtual dz::StringArray* getCookies();
    virtual void load(URLRequest* request);
    virtual void onError(dz::String message);
    virtual void update();

    static bool hasActive() { return activeLoaders && !activeLoaders->empty(); }
    static void initialize(dz::String text);
    static bool dizLoadPending() { return hasActive(); }
    static void dizPollData();
    static void boot();

    int32_t bytesLoaded;
    int32_t bytesTotal;
    dz::Value data;
    dz::EnumValue* dataFormat;
    dz::Value dizHandle;
    int32_t state;

    static inline LoaderList* activeLoaders;
    static inline int32_t urlInvalid;
    static inline int32_t urlInit;
    static inline int32_t urlLoading;
    static inline int32_t urlComplete;
    static inline int32_t urlError;
    DIZ_URL_LOADER_PRIMITIVES(DIZ_DECLARE_PRIMITIVE_SLOT)

private:
    enum State : int32_t { Invalid, Init, Loading, Complete, Failed };

    bool binary() const;
    dz::Value dataOf(const dz::Value& bytes) const;
    void loadFile(const dz::String& path);
    void endTransfer();
    void failWith(dz::String text, int32_t code);
    static LoaderList& listed();
    static void keepIfLoading(URLLoader* loader);

    // The loaders a running poll has taken but not yet updated. A listener may poll again, so polls
    // nest, each walking its own list; the walks in progress are chained from the innermost.
    struct Walk {
        explicit Walk(LoaderList* taken) : waiting(taken), outer(walks) { walks = this; }
        ~Walk() { walks = outer; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        LoaderList* waiting;
        Walk* outer;
    };
    static inline Walk* walks;
};

} // namespace diz::net
