#pragma once
#include "core/Clock.h"
#include "diz/Loader.h"
#include "diz/events/Event.h"
#include "diz/media/Sound.h"
#include "diz/media/SoundChannel.h"
#include "dizrt/Collector.h"
#include "dizrt/Function.h"
#include "dizrt/Record.h"
#include "support/ThrownText.h"
#include <gtest/gtest.h>
#include <string>

namespace sound_testing {

using diz::media::Sound;
using diz::media::SoundChannel;
using support::text;
using support::thrownBy;

// 250 ms of a 440 Hz tone at 8000 Hz, 16-bit mono, peak amplitude 12000.
constexpr double toneMs = 250;
constexpr double tonePeak = 12000.0 / 32768.0;

inline std::string fixture(const std::string& name) {
    return std::string(DZ_FIXTURES_DIR) + "/sounds/" + name;
}

// A request as the sound reads it: any object with a "url".
inline dz::Value request(const std::string& path) {
    auto* record = new dz::Record();
    record->set("url", dz::Value(dz::String(path)));
    return dz::Value(record);
}

inline Sound* loadSound(const std::string& path) {
    return new Sound(request(path));
}

// The clock is driven through the library's test primitives, as a scripted run would drive it.
inline void useVirtualClock() {
    static const dz::Value use(diz::Loader::load("harness_use_virtual_clock", 0));
    dz::call(use);
}

inline void advanceMs(double ms) {
    static const dz::Value advance(diz::Loader::load("harness_advance_clock", 1));
    dz::call(advance, {dz::Value(ms / 1000.0)});
}

inline int listed() {
    return SoundChannel::dizIncompleteList ? SoundChannel::dizIncompleteList->length() : 0;
}

// Counts the "soundComplete" events a channel dispatches.
struct CompleteCounter {
    explicit CompleteCounter(SoundChannel* channel) : count(new int(0)) {
        int* counter = count;
        channel->addEventListener(diz::events::Event::SOUND_COMPLETE,
                                  dz::Value(dz::makeClosure([counter](std::span<const dz::Value>) {
                                      ++*counter;
                                      return dz::Value();
                                  })));
    }
    int* count;
};

// Each test starts on a virtual clock at 0 with no channel listed.
class VirtualClockTest : public testing::Test {
protected:
    void SetUp() override {
        useVirtualClock();
        SoundChannel::dizIncompleteList = new SoundChannel::ChannelList();
    }
};

} // namespace sound_testing
