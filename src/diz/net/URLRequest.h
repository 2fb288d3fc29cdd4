#pragma once
#include "dizrt/Members.h"

namespace diz::net {

// Names a resource by network address or local path, with the options of a network transfer.
class URLRequest : public dz::Object {
    DZ_CLASS(URLRequest)
public:
    explicit URLRequest(dz::EmptyTag e) : Object(e) {}
    explicit URLRequest(dz::String url = dz::String());

    virtual void basicAuth(dz::String user, dz::String password);
    virtual void digestAuth(dz::String user, dz::String password);

    static void boot();

    int32_t authType;
    dz::String cookieString;
    dz::String url;
    dz::String userPassword;
    bool verbose;

    static inline int32_t AUTH_BASIC;
    static inline int32_t AUTH_DIGEST;
    static inline int32_t AUTH_GSSNEGOTIATE;
    static inline int32_t AUTH_NTLM;
    static inline int32_t AUTH_DIGEST_IE;
    static inline int32_t AUTH_DIGEST_ANY;
};

} // namespace diz::net
