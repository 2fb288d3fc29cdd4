// Byte-array throughput: zlib over 1 MiB, and 1 million 32-bit integers written and read. The integer
// loops are timed against plain memcpy loops over the same data in the same iteration: "ratio" against
// a loop that also takes one integer at a time, "ratio_vs_bulk" against what the compiler makes of an
// unhindered loop (one block copy for writes, vector code for reads).
#include "diz/utils/ByteArray.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

using diz::utils::ByteArray;
using Clock = std::chrono::steady_clock;

constexpr int32_t intCount = 1 << 20;
constexpr int32_t mebibyte = 1 << 20;

const std::vector<int32_t>& sourceInts() {
    static const std::vector<int32_t> ints = [] {
        std::mt19937 random(11);
        std::vector<int32_t> made(intCount);
        for (int32_t& value : made)
            value = static_cast<int32_t>(random());
        return made;
    }();
    return ints;
}

// Text-like content: words drawn from a small vocabulary, so zlib has real work to do.
ByteArray* compressibleMebibyte() {
    static const char* const words[] = {"touch ", "piece ",  "board ", "outline ",
                                        "score ", "letter ", "number "};
    std::mt19937 random(5);
    auto* array = new ByteArray();
    while (array->length < mebibyte)
        array->writeUTFBytes(words[random() % std::size(words)]);
    array->setLength(mebibyte);
    return array;
}

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Hides one value from the optimiser without touching memory, so a loop handles its integers one at a
// time instead of being turned into a bulk copy or vector code.
inline void oneAtATime(int32_t& value) {
    asm volatile("" : "+r"(value));
}

// Seconds spent in each timed loop, summed over the iterations.
struct Timings {
    double array = 0;
    double perValue = 0;
    double bulk = 0;

    void report(benchmark::State& state) const {
        auto n = static_cast<double>(state.iterations());
        state.counters["ratio"] = array / perValue;
        state.counters["ratio_vs_bulk"] = array / bulk;
        state.counters["memcpy_ms"] = perValue * 1000 / n;
        state.counters["bulk_memcpy_ms"] = bulk * 1000 / n;
        state.SetItemsProcessed(state.iterations() * intCount);
    }
};

// Arguments: byte order, and whether the array starts empty (so its growth is timed too) or already
// holds the room.
void WriteInts(benchmark::State& state) {
    const std::vector<int32_t>& ints = sourceInts();
    std::vector<uint8_t> plain(intCount * 4);
    auto* array = new ByteArray();
    Timings timings;
    for (auto _ : state) {
        auto start = Clock::now();
        if (state.range(1)) array = new ByteArray();
        array->setLength(0);
        array->bigEndian = state.range(0) != 0;
        for (int32_t value : ints) {
            oneAtATime(value);
            array->writeInt(value);
        }
        benchmark::DoNotOptimize(array->b);
        auto arrayDone = Clock::now();
        uint8_t* out = plain.data();
        for (int32_t value : ints) {
            oneAtATime(value);
            std::memcpy(out, &value, 4);
            out += 4;
        }
        benchmark::DoNotOptimize(plain.data());
        benchmark::ClobberMemory();
        auto perValueDone = Clock::now();
        std::memcpy(plain.data(), ints.data(), plain.size());
        benchmark::DoNotOptimize(plain.data());
        benchmark::ClobberMemory();
        auto end = Clock::now();
        timings.array += seconds(start, arrayDone);
        timings.perValue += seconds(arrayDone, perValueDone);
        timings.bulk += seconds(perValueDone, end);
        state.SetIterationTime(seconds(start, arrayDone));
    }
    timings.report(state);
}
BENCHMARK(WriteInts)
    ->ArgNames({"bigEndian", "fromEmpty"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void ReadInts(benchmark::State& state) {
    auto* array = new ByteArray();
    array->bigEndian = state.range(0) != 0;
    for (int32_t value : sourceInts())
        array->writeInt(value);
    std::vector<uint8_t> plain(array->b, array->b + array->length);
    Timings timings;
    for (auto _ : state) {
        auto start = Clock::now();
        array->position = 0;
        int32_t sum = 0;
        for (int32_t i = 0; i < intCount; ++i) {
            int32_t value = array->readInt();
            oneAtATime(value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
        auto arrayDone = Clock::now();
        int32_t plainSum = 0;
        for (int32_t i = 0; i < intCount; ++i) {
            int32_t value;
            std::memcpy(&value, plain.data() + 4 * i, 4);
            oneAtATime(value);
            plainSum += value;
        }
        benchmark::DoNotOptimize(plainSum);
        auto perValueDone = Clock::now();
        int32_t bulkSum = 0;
        for (int32_t i = 0; i < intCount; ++i) {
            int32_t value;
            std::memcpy(&value, plain.data() + 4 * i, 4);
            bulkSum += value;
        }
        benchmark::DoNotOptimize(bulkSum);
        auto end = Clock::now();
        timings.array += seconds(start, arrayDone);
        timings.perValue += seconds(arrayDone, perValueDone);
        timings.bulk += seconds(perValueDone, end);
        state.SetIterationTime(seconds(start, arrayDone));
    }
    timings.report(state);
}
BENCHMARK(ReadInts)->ArgName("bigEndian")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

void Compress(benchmark::State& state) {
    ByteArray* original = compressibleMebibyte();
    int32_t compressedLength = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* array = new ByteArray();
        array->writeBytes(original);
        state.ResumeTiming();
        array->compress();
        compressedLength = array->length;
    }
    state.counters["compressed_bytes"] = compressedLength;
    state.SetBytesProcessed(state.iterations() * int64_t(mebibyte));
}
BENCHMARK(Compress)->Unit(benchmark::kMillisecond);

void Uncompress(benchmark::State& state) {
    ByteArray* compressed = compressibleMebibyte();
    compressed->compress();
    for (auto _ : state) {
        state.PauseTiming();
        auto* array = new ByteArray();
        array->writeBytes(compressed);
        state.ResumeTiming();
        array->uncompress();
        benchmark::DoNotOptimize(array->b);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(mebibyte));
}
BENCHMARK(Uncompress)->Unit(benchmark::kMillisecond);

} // namespace
