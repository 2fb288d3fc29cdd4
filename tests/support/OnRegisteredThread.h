#pragma once
#include "dizrt/Collector.h"
#include <thread>
#include <utility>

namespace testsupport {

// Runs `work` on a fresh thread registered with the collector and waits for it. Objects made there
// leave no trace on the calling thread's stack, so a later collection can reclaim them.
template <class F> void onRegisteredThread(F&& work) {
    std::thread([&work] {
        dz::RegisteredThread registered;
        std::forward<F>(work)();
    }).join();
}

} // namespace testsupport
