#pragma once
#include "diz/display/Sprite.h"

namespace diz::events {
class Event;
}
namespace diz::geom {
class Matrix;
}

namespace com::qarlo::zeltrin {

class BitmapContainer;

// The base of the game's pieces: their "off" and "on" images, destroyed the first time the piece
// leaves the stage.
class GenericObject : public diz::display::Sprite {
    DZ_CLASS(GenericObject)
public:
    explicit GenericObject(dz::EmptyTag e) : Sprite(e) {}
    GenericObject();

    virtual void destroyThis(diz::events::Event* event);
    // Turns the object by `angle` degrees about the centre of its own width and height.
    virtual diz::geom::Matrix* rotateAroundPoint(double angle);
    virtual void destroy();

    BitmapContainer* objectOff;
    BitmapContainer* objectOn;
    int32_t destroyed;
    bool mMultiTouch;

protected:
    // A listener that calls this object's operation of that name, through its virtual slot.
    dz::Value handler(std::string_view name);
    // The images and sounds of a piece are named after its set entry's "name", read by name ("null"
    // when it has none).
    static dz::String nameOf(const dz::Value& config);
};

} // namespace com::qarlo::zeltrin
