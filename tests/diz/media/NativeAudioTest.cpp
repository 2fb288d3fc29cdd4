// The native library's audio internals: decoding, sharing of decoded data, the mixer's channels, and
// what a missing audio device or the collector does to them.
#include "audio/Channel.h"
#include "audio/Mixer.h"
#include "audio/SoundData.h"
#include "diz/media/SoundTesting.h"
#include "support/Collection.h"
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <gc/gc.h>
#include <thread>
#include <vector>

using namespace sound_testing;
namespace audio = diz::audio;

namespace {

// Builds a WAV file in memory: a RIFF header whose size field is 36 plus the data bytes, a 16-byte
// fmt chunk, then a data chunk holding the frame repeated frames times. Each field is copied in
// the host's byte order. For 441 mono 16-bit frames the data is 882 bytes and the RIFF size is
// 918.
std::vector<uint8_t> wavBytes(uint16_t code, uint16_t channels, uint32_t rate, uint16_t bits,
                              const std::vector<uint8_t>& frame, size_t frames) {
    std::vector<uint8_t> out;
    auto put = [&](const void* p, size_t n) {
        out.insert(out.end(), (const uint8_t*)p, (const uint8_t*)p + n);
    };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    // Block align is the number of bytes per frame, and the fmt chunk's byte rate is the rate
    // times it. For example, 2 channels of 16 bits give an align of 4, so 8000 Hz gives 32000
    // bytes per second.
    uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    uint32_t dataBytes = static_cast<uint32_t>(frame.size() * frames);
    put("RIFF", 4), u32(36 + dataBytes), put("WAVE", 4);
    put("fmt ", 4), u32(16), u16(code), u16(channels), u32(rate), u32(rate * align), u16(align), u16(bits);
    put("data", 4), u32(dataBytes);
    for (size_t i = 0; i < frames; ++i)
        put(frame.data(), frame.size());
    return out;
}

// Each row: one frame of a constant signal at half scale in some encoding, and the 16-bit value expected.
struct EncodingCase {
    // Label printed with any failing assertion of the row.
    const char* name;
    // code is the WAV format tag: 1 for integer PCM, 3 for IEEE float.
    uint16_t code, channels, bits;
    std::vector<uint8_t> frame;
};

// Each row is half scale in its encoding. The u8 value 0xC0 is 64 above its 128 midpoint, s16
// 0x4000 is 16384, s24 and s32 set the same top byte 0x40, and f32 holds 0.5. Every one should
// come out near 16384 of 32768.
TEST(SoundDecoding, EveryEncodingBecomesStereo16BitAtTheMixRate) {
    float half = 0.5f;
    std::vector<uint8_t> floatFrame(4);
    std::memcpy(floatFrame.data(), &half, 4);
    const EncodingCase cases[] = {
        {"u8", 1, 1, 8, {0xC0}},
        {"s16", 1, 1, 16, {0x00, 0x40}},
        {"s24", 1, 1, 24, {0x00, 0x00, 0x40}},
        {"s32", 1, 1, 32, {0x00, 0x00, 0x00, 0x40}},
        {"f32", 3, 1, 32, floatFrame},
        {"s16 stereo", 1, 2, 16, {0x00, 0x40, 0x00, 0x40}},
    };
    for (const EncodingCase& c : cases) {
        // The test expects 441 frames at audio::mixRate to last 10 ms.
        auto bytes = wavBytes(c.code, c.channels, audio::mixRate, c.bits, c.frame, 441);
        audio::SoundRef data = audio::decodeWav(bytes.data(), bytes.size());
        ASSERT_NE(data, nullptr) << c.name;
        EXPECT_EQ(data->frames(), 441u) << c.name;
        EXPECT_NEAR(data->lengthMs(), 10, 1e-9) << c.name;
        // Output is interleaved stereo, so samples 200 and 201 are the left and right of frame
        // 100; equal values show that mono is copied to both sides. The tolerance of 200 allows
        // for rounding that differs by encoding.
        EXPECT_NEAR(data->samples()[200], 16384, 200) << c.name;
        EXPECT_EQ(data->samples()[200], data->samples()[201]) << c.name;
    }
    // An empty data chunk still decodes to a sound of zero frames and zero length, not to null.
    auto silent = wavBytes(1, 1, audio::mixRate, 16, {}, 0);
    audio::SoundRef none = audio::decodeWav(silent.data(), silent.size());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->frames(), 0u);
    EXPECT_EQ(none->lengthMs(), 0);
    // 110 frames at 11025 Hz last 10 ms, the same as 441 frames at the mix rate, so resampling
    // should give four output frames per input frame: 440 in all.
    auto slow = wavBytes(1, 1, 11025, 16, {0x00, 0x40}, 110);
    audio::SoundRef resampled = audio::decodeWav(slow.data(), slow.size());
    ASSERT_NE(resampled, nullptr);
    EXPECT_EQ(resampled->frames(), 440u);
}

TEST(SoundDecoding, OneFileIsDecodedOnceWhileInUse) {
    // Decoding is shared by path: a second load while the first reference lives returns the very
    // same object.
    audio::SoundRef first = audio::loadSoundFile(fixture("tone.wav"));
    audio::SoundRef again = audio::loadSoundFile(fixture("tone.wav"));
    EXPECT_EQ(first.get(), again.get());
    // The weak pointer expiring once both references are dropped shows the cache does not own the
    // data itself; a later load then decodes the file again.
    std::weak_ptr<const audio::SoundData> watch = first;
    first.reset();
    again.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_NE(audio::loadSoundFile(fixture("tone.wav")), nullptr);
}

// The file cache keeps a sound's sharing block after the sound is gone; in scanned memory, the words it
// last held could keep the program's objects alive.
TEST(SoundDecoding, DecodedSoundIsOutsideTheCollectorsMemory) {
    audio::SoundRef data = audio::loadSoundFile(fixture("tone.wav"));
    ASSERT_NE(data, nullptr);
    // GC_base gives null for addresses outside the collector's heap. Both the SoundData object and
    // its sample buffer must lie outside it.
    EXPECT_EQ(GC_base(const_cast<audio::SoundData*>(data.get())), nullptr);
    EXPECT_EQ(GC_base(const_cast<int16_t*>(data->samples())), nullptr);
}

// Sounds loaded afresh for every play and never closed, as the game does, release their data once the
// program has dropped them and their channels have finished.
TEST(SoundDecoding, DroppedSoundsAndChannelsReleaseTheirData) {
    useVirtualClock();
    SoundChannel::dizIncompleteList = new SoundChannel::ChannelList();
    // The temporary reference ends with this statement, so this watch alone keeps nothing alive.
    std::weak_ptr<const audio::SoundData> watch = audio::loadSoundFile(fixture("tone.wav"));
    // The Sounds and channels are made inside the lambda, on a thread registered with the
    // collector, so once it returns no local in this test points to them.
    support::onRegisteredThread([] {
        for (int i = 0; i < 50; ++i)
            loadSound(fixture("tone.wav"))->play();
    });
    advanceMs(1);
    SoundChannel::dizPollComplete();
    // By 1 + toneMs ms every one of the 50 channels is past its end, so the poll that follows
    // leaves none listed.
    advanceMs(toneMs);
    support::onRegisteredThread([] { SoundChannel::dizPollComplete(); });
    EXPECT_EQ(listed(), 0);
    // The temporary reference is gone after this statement, so the data staying alive shows that
    // the dropped but uncollected Sounds still hold it. It must take at least one collection to
    // expire.
    watch = audio::loadSoundFile(fixture("tone.wav"));
    EXPECT_FALSE(watch.expired());
    EXPECT_GT(support::collectionsUntil([&] { return watch.expired(); }), 0);
}

TEST(Mixer, ReusedChannelNeverAnswersForAnEarlierInstance) {
    ASSERT_TRUE(audio::mixerReady());
    audio::SoundRef data = audio::loadSoundFile(fixture("tone.wav"));
    // Stopping frees the slot's index for reuse. The later slot gets the same index, yet the stale
    // earlier slot keeps reporting finished, and stopping it again must not stop the later sound.
    audio::MixSlot earlier = audio::startMixing(data, 0, 0, 1, 0);
    ASSERT_TRUE(earlier.valid());
    audio::stopMixing(earlier);
    EXPECT_TRUE(audio::mixingFinished(earlier));
    audio::MixSlot later = audio::startMixing(data, 0, 0, 1, 0);
    ASSERT_TRUE(later.valid());
    EXPECT_EQ(later.index, earlier.index);
    EXPECT_TRUE(audio::mixingFinished(earlier));
    audio::stopMixing(earlier);
    EXPECT_FALSE(audio::mixingFinished(later));
    audio::stopMixing(later);
}

TEST(Mixer, OverlappingSoundsGetChannelsOfTheirOwn) {
    ASSERT_TRUE(audio::mixerReady());
    audio::SoundRef data = audio::loadSoundFile(fixture("tone.wav"));
    std::vector<audio::MixSlot> playing;
    // Forty sounds started at once must each get a valid, unfinished slot of its own.
    for (int i = 0; i < 40; ++i)
        playing.push_back(audio::startMixing(data, 0, 3, 1, 0));
    for (const audio::MixSlot& slot : playing) {
        EXPECT_TRUE(slot.valid());
        EXPECT_FALSE(audio::mixingFinished(slot));
    }
    for (const audio::MixSlot& slot : playing)
        audio::stopMixing(slot);
}

// On the real clock a channel ends when the mixer has played it.
TEST(Mixer, RealClockCompletionComesFromTheMixer) {
    // On a virtual clock completion would follow the engine clock instead, so this test needs the
    // real one.
    if (diz::core::clockIsVirtual()) GTEST_SKIP() << "the clock of this process is already virtual";
    ASSERT_TRUE(audio::mixerReady());
    audio::Channel channel(audio::loadSoundFile(fixture("tone.wav")), {});
    EXPECT_FALSE(channel.isComplete());
    // Waits up to 5 s, checking every 10 ms. Once the channel is complete, its position should be
    // exactly the tone's length.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!channel.isComplete() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(channel.isComplete());
    EXPECT_NEAR(channel.positionMs(), toneMs, 1e-9);
}

// Without any audio device sounds still load and channels still end on the engine clock.
TEST(Mixer, WithoutADeviceSoundIsSilentButTimed) {
    useVirtualClock();
    SoundChannel::dizIncompleteList = new SoundChannel::ChannelList();
    // The driver setting is saved, or an empty string if it is unset, and put back at the end.
    std::string driver = getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "";
    // Shutting down first makes the next mixerReady start the audio system again, now with a
    // driver name that matches nothing, so it fails.
    audio::shutdownAudio();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio::mixerReady());
    Sound* sound = loadSound(fixture("stereo-tone.wav"));
    SoundChannel* channel = sound->play();
    ASSERT_NE(channel, nullptr);
    SoundChannel::dizPollComplete();
    advanceMs(50);
    // With no mixer, the position and level still follow the virtual clock. After 100 ms, the
    // stereo tone's length, the poll ends the channel.
    EXPECT_NEAR(channel->dizGetPosition(), 50, 0.5);
    EXPECT_GT(channel->dizGetLeft(), 0.1);
    advanceMs(50);
    SoundChannel::dizPollComplete();
    EXPECT_EQ(listed(), 0);
    // Shutting down again and restoring the driver lets the mixer start for later tests.
    audio::shutdownAudio();
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_TRUE(audio::mixerReady());
}

} // namespace
