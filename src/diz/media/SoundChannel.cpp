/*
 * Drives playing channels. The constructor asks the native library for a channel handle and, when
 * it gets one, appends the channel to the shared incomplete list. dizPollComplete walks that list,
 * asks each channel whether the native side has finished, and keeps only those still playing. A
 * finished channel clears its handle and dispatches soundComplete. The transform is cloned on the
 * way in and on the way out, so callers never share the stored instance.
 */
#include "diz/media/SoundChannel.h"
#include "diz/events/Event.h"
#include "diz/geom/RequireArgument.h"
#include "diz/media/SoundTransform.h"

namespace diz::media {

#define DIZ_SOUND_CHANNEL_SLOT_MEMBER(name, argc) DZ_STATIC(SoundChannel, name),

DZ_MEMBERS(SoundChannel){DZ_ACCESSOR_RO_LISTED(SoundChannel, leftPeak, dizGetLeft),
                         DZ_ACCESSOR_RO_LISTED(SoundChannel, position, dizGetPosition),
                         DZ_ACCESSOR_RO_LISTED(SoundChannel, rightPeak, dizGetRight),
                         DZ_ACCESSOR_LISTED(SoundChannel, soundTransform, dizGetTransform, dizSetTransform),
                         DZ_FIELD(SoundChannel, dizHandle),
                         DZ_FIELD(SoundChannel, dizTransform),
                         DZ_METHOD(SoundChannel, dizCheckComplete),
                         DZ_METHOD(SoundChannel, stop),
                         DZ_METHOD(SoundChannel, dizGetLeft),
                         DZ_METHOD(SoundChannel, dizGetRight),
                         DZ_METHOD(SoundChannel, dizGetPosition),
                         DZ_METHOD(SoundChannel, dizGetTransform),
                         DZ_METHOD(SoundChannel, dizSetTransform),
                         DZ_STATIC(SoundChannel, dizIncompleteList),
                         DZ_STATIC_OP(SoundChannel, dizCompletePending),
                         DZ_STATIC_OP(SoundChannel, dizPollComplete),
                         DIZ_SOUND_CHANNEL_PRIMITIVES(DIZ_SOUND_CHANNEL_SLOT_MEMBER)};
DZ_DEFINE_CLASS(SoundChannel, "diz.media.SoundChannel", &events::EventDispatcher::info, &SoundChannel::boot,
                dz::Value, double, int32_t, SoundTransform*);

void SoundChannel::boot() {
    dizIncompleteList = new ChannelList();
    DIZ_SOUND_CHANNEL_PRIMITIVES(DIZ_BIND_PRIMITIVE_SLOT)
}

SoundChannel::SoundChannel(dz::Value soundHandle, double startTime, int32_t loops, SoundTransform* transform)
    : EventDispatcher(nullptr), dizHandle(), dizTransform(transform ? transform->clone() : nullptr) {
    dizHandle = dz::call(diz_sound_channel_create, {soundHandle, startTime, loops, dizTransform});
    // A channel the native side refused is never listed, so it never completes or dispatches an
    // event.
    if (dizHandle.isNull()) return;
    // Covers a channel built before boot has created the list.
    if (!dizIncompleteList) dizIncompleteList = new ChannelList();
    dizIncompleteList->items.push_back(this);
}

// The handle goes first, so listeners already see a finished channel.
bool SoundChannel::dizCheckComplete() {
    if (dizHandle.isNull()) return false;
    if (!dz::toBool(dz::call(diz_sound_channel_is_complete, {dizHandle}))) return false;
    dizHandle = dz::Value();
    dispatchEvent(new events::Event(events::Event::SOUND_COMPLETE, false, false));
    return true;
}

void SoundChannel::stop() {
    // Stopping leaves the channel in the incomplete list. It leaves only when dizCheckComplete
    // sees the native side report completion, or when its handle is null.
    dz::call(diz_sound_channel_stop, {dizHandle});
}

double SoundChannel::dizGetLeft() {
    return dz::toFloat(dz::call(diz_sound_channel_get_left, {dizHandle}));
}

double SoundChannel::dizGetRight() {
    return dz::toFloat(dz::call(diz_sound_channel_get_right, {dizHandle}));
}

double SoundChannel::dizGetPosition() {
    return dz::toFloat(dz::call(diz_sound_channel_get_position, {dizHandle}));
}

SoundTransform* SoundChannel::dizGetTransform() {
    // Creates a default transform on first use, so a channel built without one still returns a
    // value.
    if (!dizTransform) dizTransform = new SoundTransform();
    return dizTransform->clone();
}

SoundTransform* SoundChannel::dizSetTransform(SoundTransform* transform) {
    dizTransform = geom::requireArgument(transform, "SoundChannel.soundTransform").clone();
    dz::call(diz_sound_channel_set_transform, {dizHandle, dizTransform});
    // Returns the caller's object, while the channel keeps its own clone.
    return transform;
}

bool SoundChannel::dizCompletePending() {
    return dizIncompleteList && dizIncompleteList->length() > 0;
}

// Channels started by listeners during the walk join the walked list and are tested in this same walk.
// A listed channel without a handle can never complete, so it is dropped rather than carried.
void SoundChannel::dizPollComplete() {
    ChannelList* walked = dizIncompleteList;
    // Returns before allocating, so an empty list stays in place.
    if (!walked || walked->items.empty()) return;
    auto* survivors = new ChannelList();
    for (size_t i = 0; i < walked->items.size(); ++i) {
        SoundChannel* channel = walked->items[i];
        // A channel survives only when it has not just completed and still holds a handle. For
        // example, of three listed channels where one finishes and one has a null handle,
        // survivors holds one.
        if (channel && !channel->dizCheckComplete() && !channel->dizHandle.isNull())
            survivors->items.push_back(channel);
    }
    dizIncompleteList = survivors;
}

} // namespace diz::media
