/*
 * Registers the request class with its fields, auth constants and credential setters. basicAuth
 * and digestAuth each pick one scheme and store the credentials as a single "user:password"
 * string.
 */
#include "diz/net/URLRequest.h"

namespace diz::net {

DZ_MEMBERS(URLRequest){
    DZ_FIELD(URLRequest, authType),
    DZ_FIELD(URLRequest, cookieString),
    DZ_FIELD(URLRequest, url),
    DZ_FIELD(URLRequest, userPassword),
    DZ_FIELD(URLRequest, verbose),
    DZ_METHOD(URLRequest, basicAuth),
    DZ_METHOD(URLRequest, digestAuth),
    DZ_STATIC(URLRequest, AUTH_BASIC),
    DZ_STATIC(URLRequest, AUTH_DIGEST),
    DZ_STATIC(URLRequest, AUTH_GSSNEGOTIATE),
    DZ_STATIC(URLRequest, AUTH_NTLM),
    DZ_STATIC(URLRequest, AUTH_DIGEST_IE),
    DZ_STATIC(URLRequest, AUTH_DIGEST_ANY),
};
DZ_DEFINE_CLASS(URLRequest, "diz.net.URLRequest", nullptr, &URLRequest::boot, dz::String);

void URLRequest::boot() {
    // Each scheme is its own bit. AUTH_DIGEST_ANY is 15, the first four bits taken together
    // (1+2+4+8), and it leaves out AUTH_DIGEST_IE (16).
    AUTH_BASIC = 1;
    AUTH_DIGEST = 2;
    AUTH_GSSNEGOTIATE = 4;
    AUTH_NTLM = 8;
    AUTH_DIGEST_IE = 16;
    AUTH_DIGEST_ANY = 15;
}

// A new request uses no auth scheme (0), has an empty cookie string and empty credentials, and has
// verbose off.
URLRequest::URLRequest(dz::String url)
    : authType(0), cookieString(""), url(url), userPassword(""), verbose(false) {}

void URLRequest::basicAuth(dz::String user, dz::String password) {
    // Each call replaces the scheme chosen before. Example: user "u" with password "p" stores
    // "u:p".
    authType = AUTH_BASIC;
    userPassword = user + ":" + password;
}

void URLRequest::digestAuth(dz::String user, dz::String password) {
    authType = AUTH_DIGEST;
    userPassword = user + ":" + password;
}

} // namespace diz::net
