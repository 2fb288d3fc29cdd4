#pragma once
#include "diz/media/Sound.h"
#include "diz/media/SoundChannel.h"
#include "dizrt/ByName.h"

namespace com::qarlo::zeltrin {

// Starts a sound of the manifest once from the start. An id the manifest does not list gives no sound
// (the miss is traced) and so nothing to play and no channel.
inline diz::media::SoundChannel* playLoaded(diz::media::Sound* sound) {
    return sound ? sound->play() : nullptr;
}

// The image and sound ids of a piece are composed from its set entry's "name", read by name.
inline dz::String pieceName(const dz::Value& config) {
    return dz::toText(dz::getField(config, "name"));
}

} // namespace com::qarlo::zeltrin
