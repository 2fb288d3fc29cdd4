// Routing one touch-move record to a sprite eight containers deep, through every phase to one listener
// at each level; the goal is under 5 µs and no collector allocation beyond the touch event itself.
#include "diz/Loader.h"
#include "diz/display/Graphics.h"
#include "diz/display/Sprite.h"
#include "diz/display/Stage.h"
#include "diz/events/TouchEvent.h"
#include "dizrt/Collector.h"
#include "dizrt/Function.h"
#include "dizrt/Record.h"
#include <benchmark/benchmark.h>

namespace {

using diz::display::Sprite;
using diz::display::Stage;

// Looks up the named primitive with the given arity through the loader and wraps it as a value;
// the stage below is built from the node that harness_create_stage returns for 0 by 0.
dz::Value harness(const char* name, int argc) {
    return dz::Value(diz::Loader::load(name, argc));
}

void routeTouchMove(benchmark::State& state) {
    auto* stage = new Stage(dz::call(harness("harness_create_stage", 2), {0, 0}), 0, 0);
    dz::Value listener = dz::makeClosure([](std::span<const dz::Value>) { return dz::Value(); });
    diz::display::DisplayObjectContainer* parent = stage;
    // The third argument registers the stage's listener with true, unlike the sprites' listeners,
    // so the route has a listener at the stage level as well as at each of the eight sprites.
    stage->addEventListener("touchMove", listener, true);
    Sprite* target = nullptr;
    // Each sprite sits 5 to the right of its parent, so the eighth is at x 40 on the stage; the 10
    // by 10 rectangle drawn into it then spans 40 to 50 and holds the record's x of 42.
    for (int depth = 0; depth < 8; ++depth) {
        target = new Sprite();
        target->dizSetX(5);
        target->addEventListener("touchMove", listener);
        parent->addChild(target);
        parent = target;
    }
    target->dizGetGraphics()->beginFill(0);
    target->dizGetGraphics()->drawRect(0, 0, 10, 10);
    auto* record = new dz::Record();
    record->set("type", 15);
    record->set("x", 42.0);
    record->set("y", 3.0);
    record->set("id", target->dizID);
    record->set("value", 1);
    // The record is processed once as type 15 and once as type 16 before timing; it stays at type
    // 16, the type every timed iteration sends.
    stage->dizProcessStageEvent(record);
    record->set("type", 16);
    stage->dizProcessStageEvent(record);

    size_t before = dz::allocatedBytes();
    for (auto _ : state)
        stage->dizProcessStageEvent(record);
    // Collector bytes allocated over the whole timed loop divided by its iterations; set beside
    // touchEventBytes, a figure equal to it means the event was the only allocation.
    state.counters["bytesPerRecord"] =
        static_cast<double>(dz::allocatedBytes() - before) / static_cast<double>(state.iterations());
    state.counters["touchEventBytes"] = sizeof(diz::events::TouchEvent);
}

} // namespace

BENCHMARK(routeTouchMove);
