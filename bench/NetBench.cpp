// The loader poll and the pending test that the stage runs on every poll tick, with no load running:
// the goal is the cost of one emptiness test each and no allocation.
#include "diz/net/URLLoader.h"
#include "dizrt/Collector.h"
#include <benchmark/benchmark.h>

namespace {

void idleLoaderPoll(benchmark::State& state) {
    size_t before = dz::allocatedBytes();
    for (auto _ : state) {
        diz::net::URLLoader::dizPollData();
        benchmark::DoNotOptimize(diz::net::URLLoader::dizLoadPending());
    }
    state.counters["bytesAllocated"] = static_cast<double>(dz::allocatedBytes() - before);
}

} // namespace

BENCHMARK(idleLoaderPoll);
