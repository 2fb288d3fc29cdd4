/*
 * Checks the garbage collector through weak slots, roots and counters. Objects are made inside
 * onRegisteredThread, and only a WeakSlot, sometimes with a Root, is kept outside, so the Root is
 * the one strong reference the test holds. Each test first checks that holding that reference
 * keeps the object alive. It then clears or drops the reference and expects
 * collectionsUntilReclaimed or collectionsUntil to report a positive count.
 */
#include "dizrt/Array.h"
#include "dizrt/Function.h"
#include "dizrt/Map.h"
#include "dizrt/Record.h"
#include "dizrt/Thrown.h"
#include "support/Collection.h"
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using support::collectionsUntil;
using support::collectionsUntilReclaimed;
using support::isAlive;
using support::onRegisteredThread;

namespace {

// A record pointing at itself, and two records pointing at each other, must be reclaimed once
// nothing outside reaches them.
TEST(Collector, SelfReferencingCyclesAreReclaimed) {
    std::unique_ptr<dz::WeakSlot> loop, pair;
    onRegisteredThread([&] {
        auto* self = new dz::Record();
        self->set("me", dz::Value(self));
        auto* a = new dz::Record();
        auto* b = new dz::Record();
        a->set("b", dz::Value(b));
        b->set("a", dz::Value(a));
        loop = std::make_unique<dz::WeakSlot>(self);
        pair = std::make_unique<dz::WeakSlot>(a);
    });
    EXPECT_GT(collectionsUntilReclaimed(*loop), 0);
    EXPECT_GT(collectionsUntilReclaimed(*pair), 0);
}

TEST(Collector, ContainersHoldTheirElementsAndReleaseThemWithTheirOwner) {
    using Maker = std::function<dz::Object*(dz::Object*)>;
    const std::pair<const char*, Maker> owners[] = {
        {"string map",
         [](dz::Object* e) {
             auto* map = new dz::StringMap<dz::Value>();
             map->set(dz::String("key"), dz::Value(e));
             return map;
         }},
        {"int map",
         [](dz::Object* e) {
             auto* map = new dz::IntMap<dz::Object*>();
             map->set(7, e);
             return map;
         }},
        {"list",
         [](dz::Object* e) {
             auto* list = new dz::List<dz::Value>();
             list->pushFront(dz::Value(e));
             return list;
         }},
        {"array",
         [](dz::Object* e) {
             return new dz::ValueArray{dz::Value(1), dz::Value(e)};
         }},
        {"closure",
         [](dz::Object* e) {
             dz::Object* other = new dz::Record();
             // The closure holds e and other only through its captures, so the captures must keep
             // e alive.
             return dz::makeClosure(
                 [e, other](std::span<const dz::Value>) { return dz::Value(e ? e : other); });
         }},
    };
    for (const auto& [kind, make] : owners) {
        SCOPED_TRACE(kind);
        std::unique_ptr<dz::Root> owner;
        std::unique_ptr<dz::WeakSlot> element;
        onRegisteredThread([&] {
            auto* e = new dz::Record();
            element = std::make_unique<dz::WeakSlot>(e);
            owner = std::make_unique<dz::Root>(dz::Value(make(e)));
        });
        // Two collections with the owner still rooted must leave the element alive.
        dz::collect();
        dz::collect();
        EXPECT_TRUE(isAlive(*element));
        owner->set(dz::Value());
        EXPECT_GT(collectionsUntilReclaimed(*element), 0);
    }
}

// The collector scans an array's whole block, so the slot an element leaves must not keep it.
TEST(Collector, AnElementTakenOutOfALiveArrayIsReclaimed) {
    using Removal = std::function<void(dz::ValueArray*)>;
    // The array stays rooted throughout, so only a slot left behind by the removal could keep e.
    // splice and pop take the element out, erase_if drops every object, and clear empties the
    // array.
    const std::pair<const char*, Removal> removals[] = {
        {"splice", [](dz::ValueArray* a) { a->splice(1, 1); }},
        {"pop", [](dz::ValueArray* a) { a->items.pop_back(); }},
        {"erase",
         [](dz::ValueArray* a) { std::erase_if(a->items, [](const dz::Value& v) { return v.object(); }); }},
        {"clear", [](dz::ValueArray* a) { a->items.clear(); }},
    };
    for (const auto& [how, remove] : removals) {
        SCOPED_TRACE(how);
        std::unique_ptr<dz::Root> owner;
        std::unique_ptr<dz::WeakSlot> element;
        onRegisteredThread([&] {
            auto* e = new dz::Record();
            element = std::make_unique<dz::WeakSlot>(e);
            auto* array = new dz::ValueArray{dz::Value(1), dz::Value(e)};
            owner = std::make_unique<dz::Root>(dz::Value(array));
            remove(array);
        });
        EXPECT_GT(collectionsUntilReclaimed(*element), 0);
    }
}

std::atomic<int> finalised{0};
void countFinalised(void*) {
    ++finalised;
}

TEST(Collector, AHandleFinaliserRunsOnlyOnceTheHandleIsUnreachable) {
    static int native;
    // The counter is shared across tests, so only the change from before is checked.
    int before = finalised;
    std::unique_ptr<dz::Root> holder;
    onRegisteredThread([&] {
        // The handle carries a native pointer with countFinalised as its finaliser, and two
        // collections while it is rooted must not run it.
        holder = std::make_unique<dz::Root>(dz::Value(dz::Handle::make(3, &native, &countFinalised)));
    });
    dz::collect();
    dz::collect();
    EXPECT_EQ(finalised, before);
    holder->set(dz::Value());
    // Once the handle is unrooted, the finaliser must run exactly once.
    EXPECT_GT(collectionsUntil([&] { return finalised == before + 1; }), 0);
}

// Not inlined, so the new record's pointer lives in this frame, which the throw unwinds, leaving
// the thrown value as its strong reference.
[[gnu::noinline]] void throwFreshObject(std::unique_ptr<dz::WeakSlot>& slot) {
    auto* thrown = new dz::Record();
    slot = std::make_unique<dz::WeakSlot>(thrown);
    dz::throwValue(dz::Value(thrown));
}

TEST(Collector, AThrownObjectStaysAliveWhileItsHandlerRuns) {
    std::unique_ptr<dz::WeakSlot> slot;
    bool aliveInHandler = false;
    onRegisteredThread([&] {
        try {
            throwFreshObject(slot);
        } catch (const dz::Thrown&) {
            for (int i = 0; i < 3; ++i)
                dz::collect();
            // Three collections inside the handler must not reclaim the thrown record; once the
            // handler is left, it must be reclaimed.
            aliveInHandler = slot->get() != nullptr;
        }
    });
    EXPECT_TRUE(aliveInHandler);
    EXPECT_GT(collectionsUntilReclaimed(*slot), 0);
}

// Registering the already registered test thread again, and registering again inside a registered
// thread, must leave allocation and collection working.
TEST(Collector, RegisteringAThreadTheCollectorKnowsLeavesItRegistered) {
    { dz::RegisteredThread again; }
    onRegisteredThread([] { dz::RegisteredThread nested; });
    for (int i = 0; i < 20000; ++i)
        new dz::Record();
    dz::collect();
    SUCCEED();
}

TEST(Collector, CountsFullCollectionRequestsAndAllocatedBytes) {
    long requests = dz::collectionRequests();
    dz::collect();
    dz::collect();
    EXPECT_EQ(dz::collectionRequests() - requests, 2);

    size_t bytes = dz::allocatedBytes();
    for (int i = 0; i < 1000; ++i)
        new dz::Record();
    // At least 1000 records' worth of bytes must show up in the allocation count.
    EXPECT_GE(dz::allocatedBytes() - bytes, 1000 * sizeof(dz::Record));
}

} // namespace
