#include "Routes.h"
#include "support/SlotRecorder.h"
#include "support/ThrownText.h"
#include <algorithm>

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

TEST_F(LoaderList, AThrowingListenerLeavesTheLoadersNotYetUpdatedListed) {
    setTransferLimits(0, 500, 0);
    auto* waiting = new URLLoader();
    auto* thrower = new URLLoader();
    Recorder waitingEvents(waiting);
    waiting->load(request(url("/stall")));
    thrower->load(request(url("/text")));
    thrower->addEventListener("complete", listener([] { dz::throwString("listener failed"); }));
    std::string thrown = "nothing";
    pollUntil([&] {
        thrown = support::thrownBy([] { URLLoader::dizPollData(); });
        return thrown != "nothing";
    });
    EXPECT_EQ(thrown, "listener failed");
    EXPECT_EQ(listings(waiting), 1);
    EXPECT_EQ(listings(thrower), 0);
    settle(waitingEvents);
    EXPECT_EQ(waitingEvents.last(), "ioError No data received for 500 ms #200");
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
