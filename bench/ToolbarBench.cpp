// The shuffle's rebuild of the lower-case toolbar within one callback from native code: twelve icons
// taken out of the strip and twelve new ones laid out (24 image loads). On the stage every icon that
// leaves is destroyed, asking for ten full collections, which the runtime folds into one at the end of
// the callback. The baseline is the same rebuild on a strip off the stage, where nothing is destroyed,
// so the difference is the price of the destruction.
#include "com/qarlo/zeltrin/GameScroller.h"
#include "com/qarlo/zeltrin/ScrollerObject.h"
#include "dizrt/Collector.h"
#include "dizrt/Record.h"
#include "dizrt/native.h"
#include "support/ProgramStage.h"
#include <benchmark/benchmark.h>
#include <bit>

namespace {

using com::qarlo::zeltrin::GameScroller;
using com::qarlo::zeltrin::ScrollerObject;

dz::Value icons() {
    auto* made = new dz::ValueArray();
    for (int32_t k = 0; k < 12; ++k) {
        auto* config = new dz::Record();
        config->set("name", dz::Value(dz::String(std::string(1, char('a' + k)))));
        made->push(dz::Value(new ScrollerObject("lowercase", dz::Value(config), k, 0)));
    }
    return dz::Value(made);
}

void rebuild(benchmark::State& state, bool onStage) {
    support::programStage();
    diz::display::MovieClip* clip = diz::Lib::dizGetCurrent();
    auto* strip = new GameScroller();
    clip->addChild(strip);
    if (!onStage) clip->removeChild(strip);
    strip->addToolbarObjects(icons(), 7, 55, 63);
    dz::Value work(dz::makeClosure([strip](std::span<const dz::Value>) {
        strip->removeObjects();
        strip->addToolbarObjects(icons(), 7, 55, 63);
        return dz::Value();
    }));
    dz::Root keep(work);
    long requests = dz::collectionRequests();
    for (auto _ : state)
        dz_call(std::bit_cast<dz_value>(work), nullptr, 0);
    state.counters["requests"] =
        benchmark::Counter(double(dz::collectionRequests() - requests), benchmark::Counter::kAvgIterations);
    clip->removeChild(strip);
}

void rebuildOnTheStage(benchmark::State& state) {
    rebuild(state, true);
}
void rebuildOffTheStage(benchmark::State& state) {
    rebuild(state, false);
}

} // namespace

BENCHMARK(rebuildOnTheStage)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuildOffTheStage)->Unit(benchmark::kMillisecond);
