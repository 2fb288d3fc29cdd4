#pragma once
#include "audio/SoundData.h"
#include <cstdint>

// The mixer, opened on first use. Each playing instance gets a mixing channel of its own (more are
// allocated when all are busy), named by the channel's index and a generation that changes whenever the
// channel starts again. The audio thread only raises a per-channel finished flag; everything else,
// including releasing what a finished channel played, happens on the program's thread.
namespace diz::audio {

constexpr int maxMixingChannels = 256;

struct MixSlot {
    int index = -1;
    uint32_t generation = 0;
    bool valid() const { return index >= 0; }
};

// Opens the mixer if it is not yet open; false when no audio device can be opened (sound is silent then).
bool mixerReady();
// Starts `data` from `firstFrame`, played `loops` + 1 times; an invalid slot when it cannot be mixed.
MixSlot startMixing(const SoundRef& data, size_t firstFrame, int loops, double volume, double pan);
bool mixingFinished(MixSlot slot);
// Also releases what every finished channel played.
void stopMixing(MixSlot slot);
void setMixingTransform(MixSlot slot, double volume, double pan);

// Closes the mixer; later use opens it again.
void shutdownAudio();

} // namespace diz::audio
