// Sound-channel primitives: starting a sound, and what the program asks of a playing instance.
#include "audio/SoundHandle.h"
#include "core/Primitives.h"
#include "core/Values.h"
#include "harness/Trace.h"

namespace {

using diz::audio::Channel;
using diz::audio::channelFrom;

// Start time in milliseconds into the sound; each loop plays again from there.
dz_value create(dz_value sound, dz_value startMs, dz_value loops, dz_value transform) {
    // A handle without loaded sound data gives null, not a channel.
    diz::audio::SoundFile* file = diz::audio::soundFileFrom(sound);
    if (!file || !file->data) return dz_null();
    // Volume 1 and pan 0 unless a transform is given; Channel turns non-finite values into 0 and
    // negative loops into a single play.
    diz::audio::ChannelStart start{dz_to_float(startMs), dz_to_int(loops), 1, 0};
    if (!dz_is_null(transform)) {
        start.volume = diz::native::number(transform, "volume");
        start.pan = diz::native::number(transform, "pan");
    }
    // The channel holds its own reference to the sound data until it finishes or is destroyed.
    dz_value handle = diz::audio::makeChannelHandle(new Channel(file->data, start));
    // The trace line carries the file's path as a JSON string and is written only when tracing is
    // on.
    if (diz::harness::traceEnabled()) diz::harness::traceLine("sound", diz::harness::jsonString(file->path));
    return handle;
}

dz_value isComplete(dz_value handle) {
    // When the handle names no channel this answers false; left, right and position answer 0, and
    // stop and setTransform do nothing.
    Channel* channel = channelFrom(handle);
    return dz_bool(channel && channel->isComplete());
}

// Side 0 is the left channel and side 1 the right one in Channel::peak.
dz_value left(dz_value handle) {
    Channel* channel = channelFrom(handle);
    return dz_float(channel ? channel->peak(0) : 0);
}

dz_value right(dz_value handle) {
    Channel* channel = channelFrom(handle);
    return dz_float(channel ? channel->peak(1) : 0);
}

dz_value position(dz_value handle) {
    Channel* channel = channelFrom(handle);
    return dz_float(channel ? channel->positionMs() : 0);
}

dz_value stop(dz_value handle) {
    if (Channel* channel = channelFrom(handle)) channel->stop();
    return dz_null();
}

// A null transform leaves the channel as it is.
dz_value setTransform(dz_value handle, dz_value transform) {
    Channel* channel = channelFrom(handle);
    if (channel && !dz_is_null(transform))
        channel->setTransform(diz::native::number(transform, "volume"),
                              diz::native::number(transform, "pan"));
    return dz_null();
}

} // namespace

using diz::native::prim;

// Binds each function to the name the program calls it by.
DIZ_PRIMITIVE_TABLE(soundChannel, prim<&create>("diz_sound_channel_create"),
                    prim<&isComplete>("diz_sound_channel_is_complete"),
                    prim<&left>("diz_sound_channel_get_left"), prim<&right>("diz_sound_channel_get_right"),
                    prim<&position>("diz_sound_channel_get_position"), prim<&stop>("diz_sound_channel_stop"),
                    prim<&setTransform>("diz_sound_channel_set_transform"))
