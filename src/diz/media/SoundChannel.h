/*
 * Declares SoundChannel, an event dispatcher over one native channel handle, with a static list of
 * channels still waiting to complete and static operations to test and poll that list.
 */
#pragma once
#include "diz/PrimitiveSlots.h"
#include "diz/events/EventDispatcher.h"
#include "dizrt/Array.h"

namespace diz::media {

class SoundTransform;

// Native entry points with their argument counts; declared as slots in the class, and expanded
// again to list them as members and to bind them in boot.
#define DIZ_SOUND_CHANNEL_PRIMITIVES(X)                                                                      \
    X(diz_sound_channel_create, 4)                                                                           \
    X(diz_sound_channel_is_complete, 1)                                                                      \
    X(diz_sound_channel_get_left, 1)                                                                         \
    X(diz_sound_channel_get_right, 1)                                                                        \
    X(diz_sound_channel_get_position, 1)                                                                     \
    X(diz_sound_channel_stop, 1)                                                                             \
    X(diz_sound_channel_set_transform, 2)

// One playing instance of a sound. Playing channels wait in one list, which the frame loop polls; a
// channel that the native library reports finished leaves the list and says "soundComplete" once.
class SoundChannel : public events::EventDispatcher {
    DZ_CLASS(SoundChannel)
public:
    using ChannelList = dz::Array<SoundChannel*>;

    explicit SoundChannel(dz::EmptyTag e) : EventDispatcher(e) {}
    SoundChannel(dz::Value soundHandle, double startTime, int32_t loops, SoundTransform* transform);

    virtual bool dizCheckComplete();
    virtual void stop();
    virtual double dizGetLeft();
    virtual double dizGetRight();
    virtual double dizGetPosition();
    virtual SoundTransform* dizGetTransform();
    virtual SoundTransform* dizSetTransform(SoundTransform* transform);

    static bool dizCompletePending();
    static void dizPollComplete();
    static void boot();

    // Null when creation failed or after completion; a channel with a null handle is dropped from
    // the incomplete list on the next poll.
    dz::Value dizHandle;
    SoundTransform* dizTransform;

    // Shared by every channel; dizPollComplete replaces it with a new list on each poll that finds
    // it non-empty.
    static inline ChannelList* dizIncompleteList;
    DIZ_SOUND_CHANNEL_PRIMITIVES(DIZ_DECLARE_PRIMITIVE_SLOT)
};

} // namespace diz::media
