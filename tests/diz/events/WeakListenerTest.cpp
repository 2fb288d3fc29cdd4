/*
 * Tests listeners added with the weak flag. While a FakeWeakTable exists, its objects array
 * records each weak holder, and reclaimAll empties them all at once. The last test uses the real
 * collector on a registered thread instead.
 */
#include "diz/events/Event.h"
#include "diz/events/EventDispatcher.h"
#include "support/FakeWeakTable.h"
#include "support/OnRegisteredThread.h"
#include <gtest/gtest.h>

namespace {

using diz::events::Event;
using diz::events::EventDispatcher;

// Returns a closure that counts its calls through the given pointer and returns null.
dz::Value counter(int* calls) {
    return dz::makeClosure([calls](std::span<const dz::Value>) {
        ++*calls;
        return dz::Value();
    });
}

TEST(WeakListener, OnlyTheWeakFlagMakesAWeakHolder) {
    testsupport::FakeWeakTable table;
    int calls = 0;
    auto* d = new EventDispatcher();
    d->addEventListener("x", counter(&calls));
    EXPECT_EQ(table.objects->length(), 0);
    // Only the fifth argument, true, creates a weak holder, and both listeners still run on
    // dispatch.
    d->addEventListener("x", counter(&calls), false, 0, true);
    EXPECT_EQ(table.objects->length(), 1);
    d->dispatchEvent(new Event("x"));
    EXPECT_EQ(calls, 2);
}

TEST(WeakListener, AReclaimedRecordStillCountsUntilADispatchDropsIt) {
    testsupport::FakeWeakTable table;
    int weakCalls = 0, strongCalls = 0;
    dz::Value weak = counter(&weakCalls), strong = counter(&strongCalls);
    auto* d = new EventDispatcher();
    // The same closure is added once weakly and once strongly, and both entries run, so weakCalls
    // reaches 2.
    d->addEventListener("x", weak, false, 0, true);
    d->addEventListener("x", weak);
    d->addEventListener("x", strong);
    d->dispatchEvent(new Event("x"));
    EXPECT_EQ(weakCalls, 2);

    table.reclaimAll();
    // The removal matches the strong entry of the same closure and skips the reclaimed one. The
    // reclaimed entry still counts toward hasEventListener.
    d->removeEventListener("x", weak);
    EXPECT_EQ(d->dizEventMap->find("x")[0]->length(), 2) << "the reclaimed entry is passed over";
    EXPECT_TRUE(d->hasEventListener("x"));

    // Dispatch drops the reclaimed entry from the list and runs only the strong listener.
    d->dispatchEvent(new Event("x"));
    EXPECT_EQ(weakCalls, 2);
    EXPECT_EQ(strongCalls, 2);
    EXPECT_EQ(d->dizEventMap->find("x")[0]->length(), 1);
    d->removeEventListener("x", strong);
    EXPECT_FALSE(d->hasEventListener("x"));
}

TEST(WeakListener, TheCollectorReclaimsARecordOnlyTheWeakHolderRefersTo) {
    int calls = 0;
    dz::Value handler = counter(&calls);
    auto* d = new EventDispatcher();
    // handler keeps the closure alive, so the collector can reclaim only the listener record that
    // the weak holder alone refers to.
    testsupport::onRegisteredThread([&] { d->addEventListener("x", handler, false, 0, true); });
    bool reclaimed = false;
    // Collection is retried up to five times. A dispatch that no longer raises calls shows that
    // the record was reclaimed.
    for (int attempt = 0; attempt < 5 && !reclaimed; ++attempt) {
        dz::collect();
        int before = calls;
        testsupport::onRegisteredThread([&] { d->dispatchEvent(new Event("x")); });
        reclaimed = calls == before;
    }
    EXPECT_TRUE(reclaimed);
    EXPECT_FALSE(d->hasEventListener("x"));
    // Once the entry is dropped, hasEventListener is false, while willTrigger still reports true.
    EXPECT_TRUE(d->willTrigger("x"));
}

} // namespace
