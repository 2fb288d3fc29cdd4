#pragma once
#include "diz/media/Sound.h"
#include "diz/media/SoundChannel.h"

namespace com::qarlo::zeltrin {

// Starts a sound of the manifest once from the start. An id the manifest does not list gives no sound
// (the miss is traced) and so nothing to play and no channel.
inline diz::media::SoundChannel* playLoaded(diz::media::Sound* sound) {
    return sound ? sound->play() : nullptr;
}

} // namespace com::qarlo::zeltrin
