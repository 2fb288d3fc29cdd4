#pragma once
#include "audio/Channel.h"
#include "dizrt/native.h"
#include <string>

// The handles the program holds for sounds and channels: small boxes whose finalisers free what they
// name once the program drops them.
namespace diz::audio {

struct SoundFile {
    SoundRef data;    // null once closed
    std::string path; // as the program passed it
};

dz_value makeSoundHandle(SoundFile* sound);
SoundFile* soundFileFrom(dz_value handle);

dz_value makeChannelHandle(Channel* channel);
Channel* channelFrom(dz_value handle);

} // namespace diz::audio
