// A burst of 200 collection requests made within one callback from native code, over a heap of a
// game-like size; the goal is under 5 ms for the whole burst. One collection made directly is the
// baseline: the burst should cost about that much.
#include "dizrt/Collector.h"
#include "dizrt/Convert.h"
#include "dizrt/Function.h"
#include "dizrt/Record.h"
#include "dizrt/native.h"
#include <benchmark/benchmark.h>
#include <bit>

namespace {

constexpr int liveObjects = 5000;
constexpr int burst = 200;

// Records holding a string and a neighbour, kept reachable from a root for the whole run.
dz::Root& gameLikeHeap() {
    static dz::Root root([] {
        auto* objects = new dz::ValueArray();
        for (int i = 0; i < liveObjects; ++i) {
            auto* record = new dz::Record();
            record->set("name", dz::Value(dz::String::fromInt(i)));
            record->set("previous", objects->get(i - 1));
            objects->push(dz::Value(record));
        }
        return dz::Value(objects);
    }());
    return root;
}

void burstWithinOneCallback(benchmark::State& state) {
    gameLikeHeap();
    dz_value requests = std::bit_cast<dz_value>(dz::Value(dz::makeClosure([](std::span<const dz::Value>) {
        for (int i = 0; i < burst; ++i)
            dz::collect();
        return dz::Value();
    })));
    dz::Root keep(std::bit_cast<dz::Value>(requests));
    for (auto _ : state)
        dz_call(requests, nullptr, 0);
}

void oneDirectCollection(benchmark::State& state) {
    gameLikeHeap();
    for (auto _ : state)
        dz::collect();
}

} // namespace

BENCHMARK(burstWithinOneCallback)->Unit(benchmark::kMillisecond);
BENCHMARK(oneDirectCollection)->Unit(benchmark::kMillisecond);
