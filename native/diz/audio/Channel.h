#pragma once
#include "audio/Mixer.h"
#include <string>

// One playing instance of a sound. Its end is known from the engine clock (start + span × plays), so a
// scripted run on the virtual clock completes it deterministically; with the real clock and a working
// mixer the mixer's own end decides. Positions and lengths are in milliseconds.
namespace diz::audio {

struct ChannelStart {
    double offsetMs = 0;
    int loops = 0;
    double volume = 1;
    double pan = 0;
};

class Channel {
public:
    Channel(SoundRef data, const ChannelStart& start);

    // True once playback has ended. The first answer is never true unless the engine clock has moved on
    // since the channel was made, so a channel made while its list is walked is not finished in that walk.
    bool isComplete();
    void stop();
    void setTransform(double volume, double pan);
    double positionMs() const;
    // The loudest sample near the current position on each side, 0 to 1, after volume and pan.
    double peak(int side) const;

private:
    double playedMs() const;
    bool ended() const;
    void finish();

    SoundRef data_;
    MixSlot slot_;
    double startedAt_;
    double offsetMs_;
    double spanMs_;
    double plays_;
    double volume_;
    double pan_;
    bool stopped_ = false;
    bool complete_ = false;
    bool asked_ = false;
    double frozenMs_ = 0;
};

} // namespace diz::audio
