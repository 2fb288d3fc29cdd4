#pragma once
#include "com/qarlo/zeltrin/GenericObject.h"

namespace diz::media {
class Sound;
class SoundChannel;
} // namespace diz::media

namespace com::qarlo::zeltrin {

// A toolbar icon. A tap reports "onObjectDown" with where and by which touch it was tapped, then greys
// the icon out until it is reset.
class ScrollerObject : public GenericObject {
    DZ_CLASS(ScrollerObject)
public:
    explicit ScrollerObject(dz::EmptyTag e) : GenericObject(e) {}
    ScrollerObject(dz::String dir, dz::Value config, int32_t index, int32_t rotationAmount);

    virtual void onDown(diz::events::Event* event);
    virtual void placeObject();
    virtual void reset();

    dz::Value config;
    int32_t index;
    bool added;
    int32_t rotationAmount;
    diz::media::SoundChannel* soundChannel;
    diz::media::Sound* sound;
};

} // namespace com::qarlo::zeltrin
