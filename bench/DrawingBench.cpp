// The drawing goals, in one run:
// - fillRect and copyPixels of a whole 1024 by 768 surface through the program's calls, each against a
//   plain memset or memcpy of the same bytes in the same iteration (goal: "ratio" within 3);
// - getPixel32 over every pixel of a 256 by 256 surface through the program's call path, reported per
//   call ("ns_per_call").
#include "diz/display/BitmapData.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

using diz::display::BitmapData;
using Clock = std::chrono::steady_clock;

constexpr int32_t width = 1024;
constexpr int32_t height = 768;
constexpr size_t surfaceBytes = size_t(width) * height * 4;

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Times `operation` and `baseline` back to back in each iteration; the operation's time is the
// benchmark's, and their total ratio a counter.
template <class Operation, class Baseline>
void againstBaseline(benchmark::State& state, Operation operation, Baseline baseline) {
    double operationTime = 0, baselineTime = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        operation();
        auto operationDone = Clock::now();
        baseline();
        auto baselineDone = Clock::now();
        operationTime += seconds(start, operationDone);
        baselineTime += seconds(operationDone, baselineDone);
        state.SetIterationTime(seconds(start, operationDone));
    }
    state.counters["ratio"] = operationTime / baselineTime;
    state.counters["baseline_us"] = baselineTime / static_cast<double>(state.iterations()) * 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * surfaceBytes));
}

void FillRect(benchmark::State& state) {
    auto* surface = new BitmapData(width, height);
    auto* whole = new diz::geom::Rectangle(0, 0, width, height);
    std::vector<uint8_t> plain(surfaceBytes);
    int32_t colour = 0;
    againstBaseline(
        state, [&] { surface->fillRect(whole, static_cast<int32_t>(0xFF000000) | ++colour); },
        [&] {
            std::memset(plain.data(), ++colour & 0xFF, plain.size());
            benchmark::DoNotOptimize(plain.data());
        });
}
BENCHMARK(FillRect)->UseManualTime()->Unit(benchmark::kMicrosecond);

void CopyPixels(benchmark::State& state) {
    auto* source =
        new BitmapData(width, height, {}, dz::Opt<int32_t>{true, static_cast<int32_t>(0x80FF8040)});
    auto* target = new BitmapData(width, height);
    auto* whole = new diz::geom::Rectangle(0, 0, width, height);
    auto* origin = new diz::geom::Point();
    std::vector<uint8_t> from(surfaceBytes, 0x80), to(surfaceBytes);
    againstBaseline(
        state, [&] { target->copyPixels(source, whole, origin); },
        [&] {
            std::memcpy(to.data(), from.data(), to.size());
            benchmark::DoNotOptimize(to.data());
        });
}
BENCHMARK(CopyPixels)->UseManualTime()->Unit(benchmark::kMicrosecond);

void GetPixel32(benchmark::State& state) {
    constexpr int32_t side = 256;
    auto* surface = new BitmapData(side, side, {}, dz::Opt<int32_t>{true, static_cast<int32_t>(0x80FF8040)});
    for (auto _ : state) {
        int32_t sum = 0;
        for (int32_t y = 0; y < side; ++y)
            for (int32_t x = 0; x < side; ++x)
                sum += surface->getPixel32(x, y);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * side * side);
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * side * side,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(GetPixel32)->Unit(benchmark::kMillisecond);

} // namespace
