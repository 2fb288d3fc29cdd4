#pragma once
#include "diz/display/Sprite.h"

namespace diz::events {
class Event;
}
namespace diz::media {
class Sound;
class SoundChannel;
} // namespace diz::media

namespace com::qarlo::zeltrin {

class BitmapContainer;

// A horizontal strip of items that its two arrows page by 981 pixels, animated; an arrow dims when its
// end is reached. It sets itself up the first time it reaches the stage.
class ObjectsScroller : public diz::display::Sprite {
    DZ_CLASS(ObjectsScroller)
public:
    explicit ObjectsScroller(dz::EmptyTag e) : Sprite(e) {}
    ObjectsScroller();

    virtual void onAdded(diz::events::Event* event);
    virtual void onRemoved(diz::events::Event* event);
    virtual void init();
    virtual void initListeners();
    virtual void removeListeners();
    virtual void addObjects(dz::Value items);
    virtual void removeObjects();
    virtual void scrollLeft(diz::events::Event* event);
    virtual void scrollRight(diz::events::Event* event);
    virtual void updateArrows();
    virtual void playButtonSound();

    double startX;
    double startY;
    double vSpacing;
    double hSpacing;
    BitmapContainer* arrowLeft;
    BitmapContainer* arrowRight;
    diz::display::Sprite* objectsContainer;
    bool mMultiTouch;
    diz::media::SoundChannel* soundChannel;
    diz::media::Sound* sound;
    bool added;

protected:
    // The dimming of the arrows for a strip whose left end is or is not reached.
    void showEnds(bool atLeftEnd);
    // Moves the items one page by `step` pixels; the arrows stay deaf until the move has ended.
    void page(double step);
    dz::String tapType() const;
};

} // namespace com::qarlo::zeltrin
