// Arbitrary bytes as a WAV file: decoding either refuses them or gives sound whose every sample can be
// read and whose length agrees with its frames.
#include "audio/SoundData.h"
#include "audio/Wav.h"
#include <cmath>
#include <cstdlib>

using namespace diz::audio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SoundRef sound = decodeWav(data, size);
    if (!sound) return 0;
    std::optional<WavInfo> info = parseWav(data, size);
    if (!info || !std::isfinite(sound->lengthMs()) || sound->lengthMs() < 0) std::abort();
    volatile long sum = 0;
    for (size_t i = 0; i < sound->frames() * mixChannels; ++i)
        sum += sound->samples()[i];
    double expectedFrames = sound->lengthMs() * mixRate / 1000.0;
    if (std::fabs(static_cast<double>(sound->frames()) - expectedFrames) > expectedFrames / 100 + 64)
        std::abort();
    return 0;
}
