#include "PacedResponse.h"
#include "Routes.h"
#include "support/SlotRecorder.h"
#include "support/ThrownText.h"
#include <algorithm>
#include <span>
#include <utility>

namespace {

using namespace net_test;

long listings(URLLoader* loader) {
    auto& items = URLLoader::activeLoaders->items;
    return std::count(items.begin(), items.end(), loader);
}

dz::Value listener(std::function<void()> action) {
    return dz::Value(dz::makeClosure([action](std::span<const dz::Value>) {
        action();
        return dz::Value();
    }));
}

using LoaderList = ServerTest;

TEST_F(LoaderList, LoadingAgainEndsTheRunningTransfer) {
    auto* loader = new URLLoader();
    Recorder recorder(loader);
    loader->load(request(url("/stall")));
    ASSERT_TRUE(pollUntil([&] { return loader->state == 2 && !server.requests().empty(); }));
    dz::Value old = loader->dizHandle;
    loader->load(request(url("/text")));
    EXPECT_EQ(listings(loader), 1);
    settle(recorder);
    EXPECT_EQ(recorder.last(), "complete");
    EXPECT_EQ(textOf(loader->data), "hello, loader");
    EXPECT_TRUE(pollUntil([&] { return server.hangUps() == 1; }, 3)) << "the old connection stayed open";
    EXPECT_EQ(textOf(dz::call(URLLoader::diz_curl_get_error_message, {old})), "Unknown transfer");
}

// A load started from a listener during the poll takes its loader off the walk, so the walk does not
// list it a second time with the new transfer.
TEST_F(LoaderList, ALoadFromAListenerDuringThePollListsTheLoaderOnce) {
    auto* first = new URLLoader();
    auto* second = new URLLoader();
    Recorder firstEvents(first), secondEvents(second);
    second->load(request(url("/stall")));
    first->load(request(url("/text")));
    first->addEventListener("complete", listener([second, this] { second->load(request(url("/text"))); }));
    ASSERT_TRUE(pollUntil([&] { return firstEvents.finals() > 0; }));
    EXPECT_EQ(listings(second), 1);
    settle(secondEvents);
    EXPECT_EQ(secondEvents.last(), "complete");
    EXPECT_EQ(firstEvents.finals(), 1);
}

// Two held loads stand on either side of the throwing one, so whichever way the poll walks the list,
// one of them has not been updated yet when the listener throws; none ends before the test lets it.
TEST_F(LoaderList, AThrowingListenerLeavesTheLoadersNotYetUpdatedListed) {
    PacedResponse firstHeld({response(200, "first")}), lastHeld({response(200, "last")});
    LoopbackServer held({{"/first", firstHeld.route()}, {"/last", lastHeld.route()}});
    auto* first = new URLLoader();
    auto* thrower = new URLLoader();
    auto* last = new URLLoader();
    Recorder firstEvents(first), lastEvents(last);
    first->load(request(held.url("/first")));
    thrower->load(request(url("/text")));
    last->load(request(held.url("/last")));
    thrower->addEventListener("complete", listener([] { dz::throwString("listener failed"); }));
    // Every poll is caught here: the throw may come from any of them.
    std::string thrown = "nothing";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (thrown == "nothing" && std::chrono::steady_clock::now() < deadline) {
        thrown = support::thrownBy([] { URLLoader::dizPollData(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(thrown, "listener failed");
    EXPECT_EQ(listings(first), 1);
    EXPECT_EQ(listings(last), 1);
    EXPECT_EQ(listings(thrower), 0);
    EXPECT_TRUE(firstEvents.events().empty());
    EXPECT_TRUE(lastEvents.events().empty());
    ASSERT_TRUE(firstHeld.release());
    ASSERT_TRUE(lastHeld.release());
    settle(firstEvents);
    settle(lastEvents);
    EXPECT_EQ(firstEvents.last(), "complete");
    EXPECT_EQ(lastEvents.last(), "complete");
}

// A listener may poll again, reading the poll by name; each poll walks a list of its own, so the
// nested one neither ends the outer walk nor loses a loader. A fault here kills the process, so the
// loads run in a child.
bool nestedPollsEndEveryLoadOnce(LoopbackServer& server) {
    URLLoader* loaders[] = {new URLLoader(), new URLLoader(), new URLLoader(), new URLLoader()};
    std::vector<Recorder> events;
    for (URLLoader* loader : loaders)
        events.emplace_back(loader);
    bool polledAgain = false;
    dz::Value pollAgain = listener([&] {
        if (std::exchange(polledAgain, true)) return;
        loaders[3]->load(request(server.url("/text")));
        dz::call(loaders[0]->getFieldByName("dizPollData"), {});
    });
    for (URLLoader* loader : std::span(loaders, 3)) {
        loader->addEventListener("complete", pollAgain);
        loader->load(request(server.url("/text")));
    }
    bool ended = pollUntil([&] {
        return std::all_of(events.begin(), events.end(), [](const Recorder& r) { return r.finals() > 0; });
    });
    for (int i = 0; i < 5; ++i)
        URLLoader::dizPollData();
    return ended && polledAgain && std::all_of(events.begin(), events.end(), [](const Recorder& r) {
               return r.finals() == 1 && r.last() == "complete";
           });
}

using LoaderListDeathTest = ServerTest;

TEST_F(LoaderListDeathTest, AListenerThatPollsAgainLosesNoLoader) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(nestedPollsEndEveryLoadOnce(server) ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST_F(LoaderList, ATransferIsLoadingFromCreationAndAnUnknownOneIsAnError) {
    auto* loader = new URLLoader();
    Recorder recorder(loader);
    loader->update();
    EXPECT_EQ(recorder.events(), std::vector<std::string>{"ioError Unknown transfer #0"});
    EXPECT_TRUE(loader->dizHandle.isNull());

    recorder.clear();
    loader->load(request(url("/text")));
    loader->update();
    EXPECT_EQ(loader->state, 2);
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_TRUE(URLLoader::dizLoadPending());
    settle(recorder);
}

TEST_F(LoaderList, ATransferThatCannotStartIsReportedAndNotListed) {
    support::SlotRecorder create(URLLoader::diz_curl_create, support::answering(dz::Value()));
    auto* loader = new URLLoader();
    Recorder recorder(loader);
    URLRequest* req = request(url("/text"));
    req->digestAuth("ann", "pw");
    req->cookieString = "k=v";
    loader->load(req);
    EXPECT_EQ(recorder.events(), std::vector<std::string>{"ioError Could not open URL #0"});
    EXPECT_FALSE(URLLoader::dizLoadPending());
    ASSERT_EQ(create.count(), 1);
    EXPECT_EQ(support::text(create.arg(1)), "2");
    EXPECT_EQ(support::text(create.arg(2)), "ann:pw");
    EXPECT_EQ(support::text(create.arg(3)), "k=v");
    EXPECT_EQ(support::text(create.arg(4)), "false");
}

} // namespace
