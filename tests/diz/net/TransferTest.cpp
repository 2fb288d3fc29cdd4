/*
 * Tests URLLoader's HTTP transfers against a fresh loopback server for each test. A table of cases
 * runs through one parameterized test that checks the events apart from progress, the last
 * progress, the data, and a second load on the same loader. Further tests cover the body and stall
 * limits and a header arriving one byte at a time on a test-set clock. Others check that line
 * breaks are refused before anything is sent, that cookies are listed and verbose output is
 * written, and that a dropped handle closes its connection once collected.
 */
#include "PacedResponse.h"
#include "Routes.h"
#include "net/Transfers.h"
#include "support/Collection.h"

namespace {

using namespace net_test;

struct TransferCase {
    const char* name;
    std::string target; // a path on the test server, or a whole address
    bool binary;
    const char* cookies;
    const char* user; // basic authentication with password "secret" when set
    // The events apart from progress, each given by its beginning, and the last progress reported.
    std::vector<std::string> events;
    // nullptr means no progress event is expected.
    const char* progress;
    // nullptr leaves the data unchecked.
    const char* data; // the loaded data when the load completes
};

// Built during static initialization, before any test runs.
const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort()) + "/text";

// Entries that stop early leave progress and data null. e.g. "not found" gets the 7-byte body
// "missing", so "7/7"; "half a body" declares 1000 bytes and sends 400, so 600 remain.
const TransferCase transferCases[] = {
    {"text", "/text", false, "", nullptr, {"open", "complete"}, "13/13", "hello, loader"},
    {"binary", "/text", true, "", nullptr, {"open", "complete"}, "13/13", "hello, loader"},
    {"size never known", "/unsized", false, "", nullptr, {"complete"}, nullptr, nullptr},
    {"redirect", "/redirect", false, "", nullptr, {"open", "complete"}, "13/13", "hello, loader"},
    {"not found", "/status/404", false, "", nullptr, {"open", "ioError HTTP status code 404 #404"}, "7/7"},
    {"server error", "/status/500", false, "", nullptr, {"open", "ioError HTTP status code 500 #500"}, "6/6"},
    {"no credentials", "/auth", false, "", nullptr, {"open", "ioError HTTP status code 401 #401"}, "4/4"},
    {"basic authentication", "/auth", false, "", "user", {"open", "complete"}, "7/7", "welcome"},
    {"cookie sent",
     "/cookies",
     false,
     "a=1; b=2",
     nullptr,
     {"open", "complete"},
     "16/16",
     "cookie: a=1; b=2"},
    {"half a body",
     "/half",
     false,
     "",
     nullptr,
     {"open", "ioError transfer closed with 600 bytes remaining to read #200"},
     "400/1000"},
    {"too many redirects", "/loop", false, "", nullptr, {"ioError Maximum (10) redirects followed #302"}},
    {"redirect to another protocol",
     "/to-ftp",
     false,
     "",
     nullptr,
     {"ioError Protocol \"ftp\" not supported"}},
    {"connection refused", refused, false, "", nullptr, {"ioError Failed to connect to 127.0.0.1"}},
};

class Transfers : public ServerTest, public testing::WithParamInterface<TransferCase> {};

// Each case ends with exactly one ending event, and the same loader then loads again.
TEST_P(Transfers, EndOnceAndLoadAgain) {
    const TransferCase& c = GetParam();
    auto* loader = new URLLoader();
    if (c.binary) loader->dataFormat = URLLoaderDataFormat::BINARY;
    Recorder recorder(loader);
    // A leading '/' is a page on this test's server; anything else, like refused, is used as it
    // stands.
    URLRequest* req = request(c.target.front() == '/' ? url(c.target) : c.target);
    req->cookieString = dz::String(c.cookies);
    if (c.user) req->basicAuth(dz::String(c.user), "secret");
    loader->load(req);
    settle(recorder);
    std::vector<std::string> events;
    std::string progress;
    // Progress events are dropped from events and only the last is kept without its 9-character
    // prefix: "progress 13/13" gives "13/13".
    for (const std::string& event : recorder.events())
        if (event.rfind("progress ", 0) == 0)
            progress = event.substr(9);
        else
            events.push_back(event);
    ASSERT_EQ(events.size(), c.events.size()) << testing::PrintToString(recorder.events());
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].rfind(c.events[i], 0), 0u) << events[i];
    EXPECT_EQ(progress, c.progress ? c.progress : "");
    if (c.data) {
        EXPECT_EQ(c.binary ? bytesOf(loader->data) : textOf(loader->data), c.data);
    }
    EXPECT_FALSE(URLLoader::dizLoadPending());

    recorder.clear();
    // Reset because a binary case changed the format.
    loader->dataFormat = URLLoaderDataFormat::TEXT;
    loader->load(request(url("/text")));
    settle(recorder);
    EXPECT_EQ(recorder.last(), "complete");
    EXPECT_EQ(textOf(loader->data), "hello, loader");
}

// Test names may hold only letters, digits and underscores: "size never known" becomes
// "size_never_known".
INSTANTIATE_TEST_SUITE_P(Cases, Transfers, testing::ValuesIn(transferCases),
                         [](const testing::TestParamInfo<TransferCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

using TransferLimitsTest = ServerTest;

TEST_F(TransferLimitsTest, TenMebibytesArriveWholeThroughThePoll) {
    auto* loader = new URLLoader();
    loader->dataFormat = URLLoaderDataFormat::BINARY;
    Recorder recorder(loader);
    loader->load(request(url("/big")));
    settle(recorder);
    ASSERT_EQ(recorder.last(), "complete");
    // EXPECT_TRUE with == keeps a failure from printing two 10 MiB strings.
    EXPECT_TRUE(bytesOf(loader->data) == bigBody()) << "the body differs";
    EXPECT_EQ(loader->bytesLoaded, 10 << 20);
    EXPECT_EQ(loader->bytesTotal, 10 << 20);
}

TEST_F(TransferLimitsTest, EachLimitEndsTheTransferAsAnError) {
    struct Limit {
        int stallMs, bodyBytes;
        const char* path;
        const char* text;
    };
    // The stall limit meets /stall, which sends 10 of 100 bytes and waits. The body limit meets
    // /big, which declares 10 MiB, and /unsized, which declares nothing and sends 5000.
    const Limit limits[] = {
        {300, 0, "/stall", "ioError No data received for 300 ms #200"},
        {0, 1000, "/big", "ioError Body larger than 1000 bytes #200"},
        {0, 1000, "/unsized", "ioError Body larger than 1000 bytes #200"},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.path);
        // Set before the loader is made, since limits apply only to transfers created afterwards;
        // TearDown restores the defaults.
        setTransferLimits(0, limit.stallMs, limit.bodyBytes);
        auto* loader = new URLLoader();
        Recorder recorder(loader);
        loader->load(request(url(limit.path)));
        settle(recorder);
        EXPECT_EQ(recorder.last(), limit.text);
    }
    // Only /stall holds its connection open, so exactly one hang-up shows that the loader closed
    // the stalled connection.
    EXPECT_TRUE(pollUntil([&] { return server.hangUps() == 1; })) << "the stalled connection stayed open";
}

// The stall limit is on bytes: a header line that comes a byte at a time, long after the last whole
// line, is still arriving. The transfers are moved on a clock the test sets, one step per byte, and
// each byte has reached this side before the step that should see it.
TEST_F(TransferLimitsTest, AHeaderLineArrivingAByteAtATimeIsNoStall) {
    using Clock = diz::net::Transfer::Clock;
    // The stall limit is 1000 ms and the clock moves 400 ms per piece. Each byte comes within the
    // limit, but the line "trickling" takes nine pieces, 3600 ms, so a stall counted from the last
    // whole line would end the load.
    setTransferLimits(0, 1000, 0);
    std::vector<std::string> pieces{"HTTP/1.1 200 OK\r\nX-Slow: "};
    for (char c : std::string("trickling"))
        pieces.emplace_back(1, c);
    pieces.emplace_back("\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    PacedResponse paced(pieces);
    LoopbackServer slow({{"/slow", paced.route()}});
    auto* loader = new URLLoader();
    Recorder recorder(loader);
    Clock::time_point now = Clock::now();
    loader->load(request(slow.url("/slow")));
    // Polls at the time given until `done` holds, for a few seconds at most; as the program's poll
    // does, an ended load is updated no more.
    auto pollAt = [&](Clock::time_point at, auto&& done) {
        auto deadline = Clock::now() + std::chrono::seconds(5);
        for (;;) {
            // Moves the transfers as if the time were at.
            diz::net::advanceTransfers(at);
            if (recorder.finals() == 0) loader->update();
            if (done() || Clock::now() > deadline) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    // Waits until the request reached the server, so the route is waiting for the first release.
    pollAt(now, [&] { return !slow.requests().empty(); });
    for (size_t i = 0; i < pieces.size() && recorder.finals() == 0; ++i) {
        // release returns only after the piece has been acknowledged, so the poll that follows can
        // already see it.
        ASSERT_TRUE(paced.release()) << "piece " << i;
        now += std::chrono::milliseconds(400);
        // A single poll per step.
        pollAt(now, [] { return true; });
    }
    pollAt(now, [&] { return recorder.finals() > 0; });
    EXPECT_EQ(recorder.last(), "complete");
    EXPECT_EQ(textOf(loader->data), "ok");
}

TEST_F(TransferLimitsTest, ALineBreakInCookiesCredentialsOrAddressIsRefusedBeforeSending) {
    URLRequest* cookie = request(url("/cookies"));
    // Each case puts a line break or control character in a different part of the request; each
    // must end in one ioError with #0.
    cookie->cookieString = "a=1\r\nX-Injected: 1";
    URLRequest* credentials = request(url("/auth"));
    credentials->basicAuth("user", "sec\nret");
    const std::pair<URLRequest*, const char*> cases[] = {
        {cookie, "ioError Refused: the cookie string holds a line break #0"},
        {credentials, "ioError Refused: the user name or password holds a line break #0"},
        {request(url("/te\nxt")), "ioError Refused: the address holds a control character #0"},
    };
    for (const auto& [req, text] : cases) {
        auto* loader = new URLLoader();
        Recorder recorder(loader);
        loader->load(req);
        settle(recorder);
        EXPECT_EQ(recorder.events(), std::vector<std::string>{text});
    }
    // Refusal happens before connecting: the server saw no request.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(TransferLimitsTest, ReceivedCookiesAreListedAndVerboseOutputGoesToStandardError) {
    auto* loader = new URLLoader();
    Recorder recorder(loader);
    URLRequest* req = request(url("/cookies"));
    req->verbose = true;
    // Captures stderr across both load and settle, while the verbose transfer runs.
    testing::internal::CaptureStderr();
    loader->load(req);
    settle(recorder);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("GET /cookies"), std::string::npos) << log;
    dz::StringArray* cookies = loader->getCookies();
    ASSERT_NE(cookies, nullptr);
    ASSERT_EQ(cookies->length(), 1);
    std::string line(cookies->items[0].view());
    // Only the last 11 characters, "flavour\toat", are checked: the name and value, separated by a
    // tab.
    EXPECT_EQ(line.substr(line.size() - 11), "flavour\toat") << line;
    // A loader that has loaded nothing has no cookie list.
    EXPECT_EQ((new URLLoader())->getCookies(), nullptr);
}

// A handle the program drops takes its transfer, and the connection, with it once collected.
TEST_F(TransferLimitsTest, ADroppedHandleReleasesItsTransfer) {
    support::onRegisteredThread([&] {
        // The returned handle is not kept, so nothing refers to it after this call.
        dz::call(URLLoader::diz_curl_create, {dz::Value(dz::String(url("/stall"))), 0, "", "", false});
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Drives the loaders for up to 3 s, until the /stall request reaches the server.
    while (server.requests().empty() && std::chrono::steady_clock::now() < deadline)
        dz::call(URLLoader::diz_curl_process_loaders);
    ASSERT_EQ(server.requests().size(), 1u);
    // Each try sleeps 100 ms, then asks whether the server saw the stalled connection hang up; the
    // check fails only if collectionsUntil reports -1.
    EXPECT_NE(support::collectionsUntil([&] {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  return server.hangUps() == 1;
              }),
              -1);
}

} // namespace
