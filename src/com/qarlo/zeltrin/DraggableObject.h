#pragma once
#include "com/qarlo/zeltrin/GenericObject.h"

namespace diz::display {
class Sprite;
}
namespace diz::geom {
class Point;
}
namespace diz::media {
class Sound;
class SoundChannel;
} // namespace diz::media

namespace com::qarlo::zeltrin {

// The piece a finger drags: its image centred on the piece's origin inside a holder that carries the
// rotation. It sounds when picked up and put down, and reports "correctAnswer" when put down upright.
class DraggableObject : public GenericObject {
    DZ_CLASS(DraggableObject)
public:
    explicit DraggableObject(dz::EmptyTag e) : GenericObject(e) {}
    DraggableObject(dz::String dir, dz::Value config, int32_t index, int32_t rotationAmount);

    virtual void destroyMe(diz::events::Event* event);
    // From the toolbar the piece's centre goes 2 px right of and 1 px below the point; otherwise it
    // stays where it is. Either way it moves above its parent's other children.
    virtual void pickUp(diz::geom::Point* point, bool fromToolbar = false);
    virtual void putDown(diz::geom::Point* point);

    dz::Value config;
    int32_t index;
    int32_t rotationAmount;
    double offsetX;
    double offsetY;
    bool pickedUp;
    bool placed;
    bool bringToFront;
    double zScale;
    diz::display::Sprite* container;
    diz::media::SoundChannel* soundChannel;
    diz::media::Sound* sound;
};

} // namespace com::qarlo::zeltrin
