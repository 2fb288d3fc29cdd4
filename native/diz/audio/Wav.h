#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

// The RIFF/WAVE container, checked strictly before any sample is touched: a file is accepted only when
// every chunk lies inside it and the format describes plain PCM or float samples at a sane rate.
namespace diz::audio {

enum class SampleEncoding : uint16_t { Integer = 1, Float = 3 };

struct WavInfo {
    SampleEncoding encoding;
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    uint16_t blockAlign;
    size_t dataOffset;
    size_t dataBytes;
    uint64_t frames;
};

constexpr uint16_t maxWavChannels = 8;
constexpr uint32_t minWavRate = 1000;
constexpr uint32_t maxWavRate = 384000;

// True when the bytes start like a RIFF/WAVE file (whether or not the rest is sound).
bool looksLikeWav(const uint8_t* data, size_t size);
std::optional<WavInfo> parseWav(const uint8_t* data, size_t size);

} // namespace diz::audio
