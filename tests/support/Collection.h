#pragma once
#include "dizrt/Collector.h"
#include <thread>

// Helpers for tests of reclamation. The collector scans stacks conservatively, so a pointer left in a
// stale slot of the test's own stack could keep an object alive; objects are therefore made and looked
// at only on short-lived registered threads, and the main thread just asks for collections.
namespace support {

template <class Work> void onRegisteredThread(Work&& work) {
    std::thread([&] {
        dz::RegisteredThread registered;
        work();
    }).join();
}

inline bool isAlive(const dz::WeakSlot& slot) {
    bool alive = false;
    onRegisteredThread([&] { alive = slot.get() != nullptr; });
    return alive;
}

// Full collections until `done()` holds, at most `limit`; how many it took, or -1.
template <class Done> int collectionsUntil(Done&& done, int limit = 5) {
    for (int i = 1; i <= limit; ++i) {
        dz::collect();
        if (done()) return i;
    }
    return -1;
}

inline int collectionsUntilReclaimed(const dz::WeakSlot& slot) {
    return collectionsUntil([&] { return !isAlive(slot); });
}

} // namespace support
