#pragma once
#include "dizrt/PlainAllocator.h"
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

// Decoded sound, in the one form the mixer plays: interleaved signed 16-bit stereo at mixRate. Shared
// by every sound and channel that uses it, and freed with the last of them. It lives in plain memory,
// sharing block and samples alike: the file cache keeps the sharing block after the sound is gone, and
// whatever it last held must not look to the collector like references to the program's objects.
namespace diz::audio {

constexpr int mixRate = 44100;
constexpr int mixChannels = 2;
constexpr size_t bytesPerMixFrame = mixChannels * sizeof(int16_t);

class SoundData {
public:
    using Samples = dz::PlainVector<int16_t>;

    SoundData(Samples samples, double lengthMs, int64_t fileBytes);
    // Samples that the mixer decoded (formats other than WAV); the chunk is freed with the data.
    SoundData(Mix_Chunk* decoded, int64_t fileBytes);
    ~SoundData();
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    const int16_t* samples() const { return samples_; }
    size_t frames() const { return frames_; }
    double lengthMs() const { return lengthMs_; }
    int64_t fileBytes() const { return fileBytes_; }

private:
    Samples owned_;
    Mix_Chunk* decoded_ = nullptr;
    const int16_t* samples_;
    size_t frames_;
    double lengthMs_;
    int64_t fileBytes_;
};

using SoundRef = std::shared_ptr<const SoundData>;

// WAV bytes to sound, or null when they are not a well-formed WAV file of a supported encoding.
SoundRef decodeWav(const uint8_t* bytes, size_t size);
// Any sound file: WAV by the code above, anything else through the mixer's own decoders (which need
// the mixer open; without it only WAV loads).
SoundRef decodeSound(const uint8_t* bytes, size_t size);
// The sound in a file, shared with earlier loads of the same unchanged file; null when it fails to load.
SoundRef loadSoundFile(const std::string& resolvedPath);

} // namespace diz::audio
