/*
 * Wraps sound files and channels in program handles tagged by kind, each with a finaliser that
 * deletes the object when the program drops the handle. The pointer is read back from a handle by
 * naming the same kind it was made with.
 */
#include "audio/SoundHandle.h"
#include "core/Values.h"

namespace diz::audio {

namespace {

// Deleting the SoundFile releases its share of the decoded data; channels holding the same data
// keep it alive.
void freeSound(void* pointer) {
    delete static_cast<SoundFile*>(pointer);
}
void freeChannel(void* pointer) {
    delete static_cast<Channel*>(pointer);
}

} // namespace

dz_value makeSoundHandle(SoundFile* sound) {
    return dz_handle_new(native::SoundHandle, sound, &freeSound);
}

SoundFile* soundFileFrom(dz_value handle) {
    return static_cast<SoundFile*>(dz_handle_pointer(handle, native::SoundHandle));
}

dz_value makeChannelHandle(Channel* channel) {
    return dz_handle_new(native::ChannelHandle, channel, &freeChannel);
}

Channel* channelFrom(dz_value handle) {
    return static_cast<Channel*>(dz_handle_pointer(handle, native::ChannelHandle));
}

} // namespace diz::audio
