/*
 * Starts the runtime, sets headless defaults with dummy drivers, boots the program, then runs the
 * benchmarks chosen on the command line.
 */
#include "app/Boot.h"
#include "dizrt/Collector.h"
#include <benchmark/benchmark.h>
#include <cstdlib>

int main(int argc, char** argv) {
    DZ_INIT();
    // The final zero keeps any value already set in the environment, so these three settings are
    // only defaults.
    setenv("DIZ_HEADLESS", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    app::bootAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
