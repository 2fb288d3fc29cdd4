// Sound: from the load call to a playing channel for a 0.5 s 16-bit mono WAV (goal under 1 ms; the
// game loads afresh for every play, so the file's decoded data is usually shared already), decoding
// such a file from its bytes, and the frame loop's poll with 16 channels playing (goal under 5 µs).
#include "audio/SoundData.h"
#include "diz/media/Sound.h"
#include "diz/media/SoundChannel.h"
#include "dizrt/Record.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

using diz::media::Sound;
using diz::media::SoundChannel;

std::vector<uint8_t> halfSecondWav() {
    constexpr uint32_t rate = 22050, frames = rate / 2;
    std::vector<uint8_t> out;
    auto put = [&](const void* p, size_t n) {
        out.insert(out.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    put("RIFF", 4), u32(36 + frames * 2), put("WAVE", 4);
    put("fmt ", 4), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    put("data", 4), u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))));
    return out;
}

const std::string& wavPath() {
    static const std::string path = [] {
        auto file =
            std::filesystem::temp_directory_path() / ("sound-bench-" + std::to_string(getpid()) + ".wav");
        std::vector<uint8_t> bytes = halfSecondWav();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return file.string();
    }();
    return path;
}

dz::Value request() {
    auto* record = new dz::Record();
    record->set("url", dz::Value(dz::String(wavPath())));
    return dz::Value(record);
}

void clearChannels() {
    for (SoundChannel* channel : SoundChannel::dizIncompleteList->items)
        channel->stop();
    SoundChannel::dizIncompleteList = new SoundChannel::ChannelList();
}

void BM_LoadAndPlay(benchmark::State& state) {
    dz::Value url = request();
    Sound* kept = new Sound(url); // the data a game's earlier plays would share
    for (auto _ : state) {
        SoundChannel* channel = (new Sound(url))->play();
        benchmark::DoNotOptimize(channel);
        state.PauseTiming();
        clearChannels();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(kept);
}
BENCHMARK(BM_LoadAndPlay)->Unit(benchmark::kMicrosecond);

void BM_DecodeHalfSecondWav(benchmark::State& state) {
    std::vector<uint8_t> bytes = halfSecondWav();
    for (auto _ : state)
        benchmark::DoNotOptimize(diz::audio::decodeWav(bytes.data(), bytes.size()));
}
BENCHMARK(BM_DecodeHalfSecondWav)->Unit(benchmark::kMicrosecond);

void BM_PollSixteenPlaying(benchmark::State& state) {
    Sound* sound = new Sound(request());
    clearChannels();
    for (int i = 0; i < 16; ++i)
        sound->play(0, 1000);
    for (auto _ : state)
        SoundChannel::dizPollComplete();
    state.counters["listed"] = SoundChannel::dizIncompleteList->length();
    clearChannels();
}
BENCHMARK(BM_PollSixteenPlaying)->Unit(benchmark::kNanosecond);

} // namespace
