// One frame of the tween engine with 20 running tweens of "x" on sprites, as the game's busiest
// screen has; the goal is under 20 us for the engine's share and no collector allocation per frame
// beyond what the by-name writes need. The baseline is the same 20 by-name writes made directly, so
// the engine's share is the difference.
#include "diz/Lib.h"
#include "diz/Loader.h"
#include "diz/display/Sprite.h"
#include "diz/display/Stage.h"
#include "diz/events/Event.h"
#include "dizrt/Collector.h"
#include "dizrt/Record.h"
#include "motion/Actuate.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using diz::display::Sprite;
using diz::display::Stage;

constexpr int tweens = 20;

// The program's stage, headless; made once for the run.
Stage* stage() {
    static Stage* made = [] {
        dz::Value node = dz::call(dz::Value(diz::Loader::load("harness_create_stage", 2)), {0, 0});
        auto* s = new Stage(node, 0, 0);
        diz::Lib::dizSetCurrentStage(s);
        diz::Lib::dizGetCurrent();
        return s;
    }();
    return made;
}

// Sprites kept reachable for the run, each tweened for far longer than the benchmark lasts.
dz::Root& tweenedSprites() {
    static dz::Root root([] {
        auto* sprites = new dz::ValueArray();
        for (int i = 0; i < tweens; ++i) {
            auto* sprite = new Sprite();
            auto* ends = new dz::Record();
            ends->set("x", dz::Value(1000.0));
            motion::Actuate::tween(sprite, 1e6, ends);
            sprites->push(dz::Value(sprite));
        }
        return dz::Value(sprites);
    }());
    return root;
}

void frameWithRunningTweens(benchmark::State& state) {
    stage();
    tweenedSprites();
    auto* enterFrame = new diz::events::Event("enterFrame");
    dz::Root keep{dz::Value(enterFrame)};
    stage()->dispatchEvent(enterFrame);
    size_t before = dz::allocatedBytes();
    for (auto _ : state)
        stage()->dispatchEvent(enterFrame);
    state.counters["bytesPerFrame"] =
        static_cast<double>(dz::allocatedBytes() - before) / static_cast<double>(state.iterations());
}

void sameWritesByName(benchmark::State& state) {
    stage();
    auto* sprites = static_cast<dz::ValueArray*>(tweenedSprites().get().object());
    double x = 0;
    size_t before = dz::allocatedBytes();
    for (auto _ : state) {
        x += 0.001;
        for (const dz::Value& sprite : sprites->items)
            sprite.object()->setFieldByName("x", dz::Value(x));
    }
    state.counters["bytesPerFrame"] =
        static_cast<double>(dz::allocatedBytes() - before) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(frameWithRunningTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(sameWritesByName)->Unit(benchmark::kMicrosecond);
