// The scripted run's speed goal: a script that waits 10 s of virtual time, under a program that polls
// at 30 frames per second and asks for a frame at every poll, runs in well under a second of real
// time. Two cases: a small scene that moves every frame (every request draws a 1024 by 768 frame),
// and one that stands still (requests after the first draw nothing).
#include "diz/Loader.h"
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

dz::Value primitive(const char* name, int argc) {
    return dz::Value(diz::Loader::load(name, argc));
}

void scriptedTenSeconds(benchmark::State& state) {
    bool moving = state.range(0) != 0;
    std::string script = "/tmp/diz-bench-script-" + std::to_string(getpid());
    std::ofstream(script) << "wait 10000\n";
    setenv("DIZ_SCRIPT", script.c_str(), 1);

    dz::Value setWake = primitive("diz_stage_set_next_wake", 2), render = primitive("diz_render_stage", 1),
              close = primitive("diz_close", 0), setX = primitive("diz_display_object_set_x", 2);
    int frames = 0;
    for (auto _ : state) {
        dz::Value stage, box;
        dz::Value handler(dz::makeClosure([&](std::span<const dz::Value> args) {
            int type = dz::toInt(args[0].object()->getFieldByName("type"));
            if (type == 9) {
                if (moving) dz::call(setX, {box, double(frames % 500)});
                dz::call(render, {stage});
                ++frames;
            }
            if (type == 10) dz::call(close);
            dz::call(setWake, {stage, 1.0 / 30 - 0.005});
            return dz::Value();
        }));
        dz::Value ready(dz::makeClosure([&](std::span<const dz::Value> args) {
            stage = dz::call(primitive("diz_get_frame_stage", 1), {args[0]});
            dz::call(primitive("diz_display_object_set_bg", 2), {stage, 0xFFFFFF});
            box = dz::call(primitive("diz_create_display_object", 0));
            dz::Value graphics = dz::call(primitive("diz_display_object_get_graphics", 1), {box});
            dz::call(primitive("diz_gfx_begin_fill", 3), {graphics, 0x3366CC, 1.0});
            dz::call(primitive("diz_gfx_draw_rect", 5), {graphics, 0, 0, 200, 150});
            dz::call(primitive("diz_doc_add_child", 2), {stage, box});
            dz::call(primitive("diz_set_stage_handler", 4), {stage, handler, 0, 0});
            return dz::Value();
        }));
        dz::call(primitive("diz_create_main_frame", -1), {ready, 0, 0, 12, "bench", "bench", dz::Value()});
    }
    state.counters["frames per run"] = double(frames) / double(state.iterations());
    unsetenv("DIZ_SCRIPT");
    std::remove(script.c_str());
}
BENCHMARK(scriptedTenSeconds)->ArgName("moving")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
