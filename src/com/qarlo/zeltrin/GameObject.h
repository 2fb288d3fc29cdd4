#pragma once
#include "com/qarlo/zeltrin/GenericObject.h"

namespace com::qarlo::zeltrin {

// A board outline: the outline of one piece, its filled image and a tick, shown once the piece is
// placed. It takes no input.
class GameObject : public GenericObject {
    DZ_CLASS(GameObject)
public:
    explicit GameObject(dz::EmptyTag e) : GenericObject(e) {}
    GameObject(dz::String dir, dz::Value config, int32_t index, int32_t rotationAmount);

    virtual void placeObject();
    virtual void removeObject();
    // Turns `target` by `angle` degrees about the centre of the bounds it reports through a "getRect"
    // operation. Display objects offer none, so for them the call fails.
    virtual void RotateAroundCenter(dz::Value target, double angle);

    dz::Value config;
    BitmapContainer* tick;
    int32_t index;
    int32_t rotationAmount;
};

} // namespace com::qarlo::zeltrin
