// The stage's handler on a poll record with nothing to do (goal: under 2 µs and no allocation), and
// the CPU an idle headless run of the program takes over 5 s of real time (goal: under 1% of a core).
#include "diz/Loader.h"
#include "diz/Timer.h"
#include "diz/display/Stage.h"
#include "dizrt/Collector.h"
#include "dizrt/Library.h"
#include "dizrt/Record.h"
#include "dizrt/Registry.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

dz::Value harness(const char* name, int argc) {
    return dz::Value(diz::Loader::load(name, argc));
}

// The handler as the native side calls it: the function value bound to the stage, with a record
// holding only "type" = 9. The clock is virtual and stands still, so no frame falls due.
void pollWithNothingToDo(benchmark::State& state) {
    dz::call(harness("harness_advance_clock", 1), {0.0});
    auto* stage = new diz::display::Stage(dz::call(harness("harness_create_stage", 2), {0, 0}), 0, 0);
    stage->dizSetFrameRate(30);
    dz::Value handler = stage->getFieldByName("dizProcessStageEvent");
    auto* record = new dz::Record();
    record->set("type", 9);
    dz::Value event(record);
    dz::call(handler, {event});
    size_t before = dz::allocatedBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(dz::call(handler, {event}));
    state.counters["bytesAllocated"] = static_cast<double>(dz::allocatedBytes() - before);
}
BENCHMARK(pollWithNothingToDo);

// The program headless and without a script, running on the real clock until a quit signal.
void idleRunCpu(benchmark::State& state) {
    const double seconds = 5;
    std::string program = dz::programFolder() + "/zeltrin";
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("DIZ_SCRIPT=")) env.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& item : env)
        envp.push_back(item.data());
    envp.push_back(nullptr);
    double cpu = 0;
    for (auto _ : state) {
        char* argv[] = {program.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("cannot start zeltrin");
            return;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        kill(pid, SIGTERM);
        int status = 0;
        rusage usage = {};
        wait4(pid, &status, 0, &usage);
        cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
              usage.ru_stime.tv_usec / 1e6;
        state.SetIterationTime(seconds);
    }
    state.counters["cpuSeconds"] = cpu;
    state.counters["percentOfACore"] = 100 * cpu / seconds;
}
BENCHMARK(idleRunCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
