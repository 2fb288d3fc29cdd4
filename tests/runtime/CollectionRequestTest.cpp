/*
 * Checks that dz::collect counts every request. Outside any callback, each request collects at
 * once. Inside a callback entered through dz_call, collections are held back, and one is made when
 * the outermost callback returns or throws. Counts takes its baseline from the request counter and
 * the collector's own collection number when it is built.
 */
#include "TestText.h"
#include "dizrt/Collector.h"
#include "dizrt/Function.h"
#include "dizrt/Thrown.h"
#include "dizrt/native.h"
#include <bit>
#include <gc/gc.h>
#include <gtest/gtest.h>

namespace {

// Runs `body` as a callback from native code, the way the native library calls the program.
template <class Body> void asNativeCallback(Body body) {
    dz::Function* fn = dz::makeClosure([body](std::span<const dz::Value>) {
        body();
        return dz::Value();
    });
    // The closure reaches dz_call as the raw dz_value bits of a Value, with no arguments.
    dz_call(std::bit_cast<dz_value>(dz::Value(fn)), nullptr, 0);
}

struct Counts {
    long requests = dz::collectionRequests();
    GC_word collections = GC_get_gc_no();
    long newRequests() const { return dz::collectionRequests() - requests; }
    long newCollections() const { return static_cast<long>(GC_get_gc_no() - collections); }
};

TEST(CollectionRequests, OutsideACallbackEachRequestCollectsAtOnce) {
    Counts counts;
    for (int i = 0; i < 3; ++i)
        dz::collect();
    EXPECT_EQ(counts.newRequests(), 3);
    EXPECT_EQ(counts.newCollections(), 3);
}

TEST(CollectionRequests, ABurstWithinOneCallbackMakesOneCollectionAtItsEnd) {
    Counts counts;
    long collectionsInside = -1;
    asNativeCallback([&] {
        for (int i = 0; i < 200; ++i)
            dz::collect();
        // Read inside the callback: 200 requests have made no collection yet.
        collectionsInside = counts.newCollections();
    });
    EXPECT_EQ(collectionsInside, 0);
    EXPECT_EQ(counts.newRequests(), 200);
    EXPECT_EQ(counts.newCollections(), 1);
}

TEST(CollectionRequests, NestedCallbacksCollectOnlyWhenTheOutermostEnds) {
    Counts counts;
    long afterInner = -1;
    asNativeCallback([&] {
        // The inner callback's end is not the outermost one, so its request waits.
        asNativeCallback([] { dz::collect(); });
        afterInner = counts.newCollections();
        dz::collect();
    });
    EXPECT_EQ(afterInner, 0);
    EXPECT_EQ(counts.newRequests(), 2);
    EXPECT_EQ(counts.newCollections(), 1);
}

TEST(CollectionRequests, ACallbackWithoutRequestsCollectsNothing) {
    Counts counts;
    asNativeCallback([] {});
    EXPECT_EQ(counts.newCollections(), 0);
}

TEST(CollectionRequests, AThrowingCallbackStillCollectsAndItsValueArrives) {
    Counts counts;
    std::string thrown = thrownBy([] {
        asNativeCallback([] {
            dz::collect();
            dz::throwString("stopped");
        });
    });
    EXPECT_EQ(thrown, "stopped");
    EXPECT_EQ(counts.newCollections(), 1);
    // After the throw, a request collects at once again, so leaving by exception also ends the
    // deferral.
    dz::collect();
    EXPECT_EQ(counts.newCollections(), 2);
}

} // namespace
