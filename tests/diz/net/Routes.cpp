/*
 * The pages served to transfer tests. Each route writes one fixed reply: whole, sized or unsized.
 * Some replies are cut short, stalled or redirected. Others echo the request's cookie header or
 * check its authorization header.
 */
#include "Routes.h"

namespace net_test {

const std::string& bigBody() {
    static const std::string body = [] {
        // 10 << 20 is 10,485,760 bytes. It is built once, on the first call, and shared
        // afterwards.
        std::string bytes(10 << 20, '\0');
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 7 + i / 251);
        return bytes;
    }();
    return body;
}

namespace {

void redirectTo(Client& client, const std::string& location) {
    client.send(response(302, "", "Location: " + location + "\r\n"));
}

// Headers for `declared` bytes, then only some of them.
void partial(Client& client, int declared, int sent) {
    client.send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(declared) + "\r\n\r\n" +
                std::string(sent, 'p'));
}

} // namespace

std::map<std::string, Route> testRoutes() {
    return {
        {"/text", [](const HttpRequest&, Client& c) { c.send(response(200, "hello, loader")); }},
        {"/unsized",
         [](const HttpRequest&, Client& c) {
             // Without a Content-Length, the 5000-byte body ends only when the connection closes.
             c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'u'));
         }},
        {"/big", [](const HttpRequest&, Client& c) { c.send(response(200, bigBody())); }},
        {"/status/404", [](const HttpRequest&, Client& c) { c.send(response(404, "missing")); }},
        {"/status/500", [](const HttpRequest&, Client& c) { c.send(response(500, "broken")); }},
        {"/half", [](const HttpRequest&, Client& c) { partial(c, 1000, 400); }},
        {"/stall",
         [](const HttpRequest&, Client& c) {
             // After 10 of 100 bytes the connection is held open for up to 5 s, so only the
             // client's stall limit or a hang-up ends it.
             partial(c, 100, 10);
             c.waitForHangUp(5000);
         }},
        {"/redirect", [](const HttpRequest&, Client& c) { redirectTo(c, "/text"); }},
        {"/loop", [](const HttpRequest&, Client& c) { redirectTo(c, "/loop"); }},
        {"/to-ftp", [](const HttpRequest&, Client& c) { redirectTo(c, "ftp://127.0.0.1/file"); }},
        {"/cookies",
         [](const HttpRequest& r, Client& c) {
             // readHead lowered the header names, so "cookie" matches whatever case the client
             // used.
             auto sent = r.headers.find("cookie");
             c.send(response(200, "cookie: " + (sent == r.headers.end() ? "" : sent->second),
                             "Set-Cookie: flavour=oat; Path=/\r\n"));
         }},
        {"/auth",
         [](const HttpRequest& r, Client& c) {
             auto sent = r.headers.find("authorization");
             // Only this exact header value is welcomed; anything else gets 401 with a Basic
             // challenge.
             if (sent != r.headers.end() && sent->second == "Basic dXNlcjpzZWNyZXQ=")
                 c.send(response(200, "welcome"));
             else
                 c.send(response(401, "who?", "WWW-Authenticate: Basic realm=\"test\"\r\n"));
         }},
    };
}

} // namespace net_test
