// Dispatch of one event to 1 and to 10 listeners of one object; the goal is under 50 ns per listener
// call and no allocation. Listeners are bound methods, as the game registers them.
#include "diz/events/Event.h"
#include "diz/events/EventDispatcher.h"
#include "dizrt/Collector.h"
#include <benchmark/benchmark.h>

namespace {

class Counter : public dz::Object {
    DZ_CLASS(Counter)
public:
    explicit Counter(dz::EmptyTag e) : Object(e) {}
    Counter() : calls(0) {}
    void onEvent(diz::events::Event*) { ++calls; }
    int32_t calls;
};

DZ_MEMBERS(Counter){DZ_METHOD(Counter, onEvent)};
DZ_DEFINE_CLASS(Counter, "bench.Counter", nullptr, nullptr);

void dispatchToListeners(benchmark::State& state) {
    auto listeners = static_cast<int>(state.range(0));
    auto* dispatcher = new diz::events::EventDispatcher();
    auto* counter = new Counter();
    for (int i = 0; i < listeners; ++i)
        dispatcher->addEventListener("enterFrame", counter->getFieldByName("onEvent"));
    auto* event = new diz::events::Event("enterFrame");
    dispatcher->dispatchEvent(event);
    size_t before = dz::allocatedBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(dispatcher->dispatchEvent(event));
    state.counters["bytesAllocated"] = static_cast<double>(dz::allocatedBytes() - before);
    state.counters["nsPerListenerCall"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * listeners,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(dispatchToListeners)->Arg(1)->Arg(10);
