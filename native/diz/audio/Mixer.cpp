/*
 * Opens SDL_mixer on first use and keeps one Slot per mixing channel, holding the chunk it plays
 * and a reference to the sound whose samples that chunk points into. The audio thread's finished
 * callback only raises a flag; the program's thread releases finished slots in reapFinished,
 * called when a free slot is sought and after a stop. A MixSlot counts only while its slot is busy
 * with the same generation, so a handle to a finished or reused channel is ignored. shutdownAudio
 * halts and frees everything and returns to Closed, so the next mixerReady opens again.
 */
#include "audio/Mixer.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <vector>

namespace diz::audio {

namespace {

// Doubled when all are busy: 16, 32, 64, 128, then maxMixingChannels.
constexpr int firstChannelCount = 16;
constexpr int deviceBufferFrames = 1024;

enum class State { Closed, Open, Silent };

struct Slot {
    uint32_t generation = 0;
    bool busy = false;
    Mix_Chunk* chunk = nullptr;
    SoundRef data;
};

// Written by the audio thread, read and cleared by the program's thread.
std::array<std::atomic<bool>, maxMixingChannels> finishedFlags;

struct Mixer {
    State state = State::Closed;
    std::vector<Slot> slots;
    // One count for all channels and openings, so no later start can take an earlier one's name.
    uint32_t lastGeneration = 0;
};

// Never destroyed: chunks must not be freed by exit-time destructors after the device is gone.
Mixer& mixer() {
    static auto* m = new Mixer();
    return *m;
}

void channelFinished(int channel) {
    if (channel >= 0 && channel < maxMixingChannels)
        finishedFlags[channel].store(true, std::memory_order_release);
}

// The chunk is freed before the sound reference is dropped, since the chunk points into that
// sound's samples.
void release(Slot& slot) {
    if (slot.chunk) Mix_FreeChunk(slot.chunk);
    slot.chunk = nullptr;
    slot.data.reset();
    slot.busy = false;
}

void reapFinished() {
    auto& slots = mixer().slots;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].busy && finishedFlags[i].load(std::memory_order_acquire)) release(slots[i]);
}

// Example: all 16 busy, so 32 channels are allocated and 16, the first new index, is answered; at
// maxMixingChannels it answers -1.
int freeSlot() {
    reapFinished();
    auto& slots = mixer().slots;
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].busy) return static_cast<int>(i);
    int count = static_cast<int>(slots.size());
    if (count >= maxMixingChannels) return -1;
    int grown = std::min(count * 2, maxMixingChannels);
    if (Mix_AllocateChannels(grown) != grown) return -1;
    slots.resize(static_cast<size_t>(grown));
    return count;
}

Slot* current(MixSlot slot) {
    auto& slots = mixer().slots;
    if (!slot.valid() || static_cast<size_t>(slot.index) >= slots.size()) return nullptr;
    Slot& s = slots[static_cast<size_t>(slot.index)];
    // A slot reused for generation 9 refuses a handle that still names generation 7 at the same
    // index.
    return s.busy && s.generation == slot.generation ? &s : nullptr;
}

int mixVolume(double volume) {
    // MIX_MAX_VOLUME is 128, so volume 0.5 gives 64.
    return std::isfinite(volume)
               ? static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME))
               : 0;
}

void applyTransform(int index, double volume, double pan) {
    Mix_Volume(index, mixVolume(volume));
    double p = std::isfinite(pan) ? std::clamp(pan, -1.0, 1.0) : 0.0;
    auto gain = [](double g) { return static_cast<Uint8>(std::lround(std::clamp(g, 0.0, 1.0) * 255)); };
    // Pan -0.5 gives a left gain of 255 and a right gain of lround(127.5) = 128.
    Mix_SetPanning(index, gain(1 - p), gain(1 + p));
}

} // namespace

bool mixerReady() {
    Mixer& m = mixer();
    if (m.state != State::Closed) return m.state == State::Open;
    // Set before trying, so a failed opening stays Silent instead of being retried on every call
    // until shutdownAudio sets Closed.
    m.state = State::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No format changes allowed: the mixer converts for the device, so sound data keeps one format.
    if (Mix_OpenAudioDevice(mixRate, AUDIO_S16SYS, mixChannels, deviceBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Flags from an earlier opening are lowered before any channel can play.
    for (auto& flag : finishedFlags)
        flag.store(false);
    Mix_AllocateChannels(firstChannelCount);
    m.slots.assign(firstChannelCount, Slot{});
    Mix_ChannelFinished(&channelFinished);
    m.state = State::Open;
    return true;
}

MixSlot startMixing(const SoundRef& data, size_t firstFrame, int loops, double volume, double pan) {
    if (!data || firstFrame >= data->frames() || !mixerReady()) return {};
    int index = freeSlot();
    if (index < 0) return {};
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(data->samples() + firstFrame * mixChannels));
    Mix_Chunk* chunk =
        Mix_QuickLoad_RAW(bytes, static_cast<Uint32>((data->frames() - firstFrame) * bytesPerMixFrame));
    if (!chunk) return {};
    Slot& slot = mixer().slots[static_cast<size_t>(index)];
    slot.generation = ++mixer().lastGeneration;
    slot.busy = true;
    slot.chunk = chunk;
    slot.data = data;
    // Lowered before playing, so a flag left from this index's last use does not end the new
    // instance at once.
    finishedFlags[static_cast<size_t>(index)].store(false, std::memory_order_release);
    applyTransform(index, volume, pan);
    // On failure the slot is released at once, so the chunk is freed and the index is free again.
    if (Mix_PlayChannel(index, chunk, loops) != index) {
        release(slot);
        return {};
    }
    return {index, slot.generation};
}

bool mixingFinished(MixSlot slot) {
    Slot* s = current(slot);
    // A handle no longer current counts as finished, since its slot was released or reused.
    return !s || finishedFlags[static_cast<size_t>(slot.index)].load(std::memory_order_acquire);
}

void stopMixing(MixSlot slot) {
    if (current(slot)) Mix_HaltChannel(slot.index);
    reapFinished();
}

void setMixingTransform(MixSlot slot, double volume, double pan) {
    if (current(slot)) applyTransform(slot.index, volume, pan);
}

void shutdownAudio() {
    Mixer& m = mixer();
    if (m.state == State::Open) {
        // All channels halt before their chunks are freed, so the audio thread reads none of them
        // afterwards.
        Mix_HaltChannel(-1);
        for (Slot& slot : m.slots)
            release(slot);
        m.slots.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m.state = State::Closed;
}

} // namespace diz::audio
