#pragma once
#include "dizrt/Members.h"

namespace motion {

class Actuator;

// Makes tweens and moves every running one on each frame of the stage, by the engine clock.
class Actuate : public dz::Object {
    DZ_CLASS(Actuate)
public:
    explicit Actuate(dz::EmptyTag e) : Object(e) {}

    // Moves the target's named properties to the end values in `properties` over `duration` seconds;
    // stops what earlier tweens of the target do to those properties.
    static Actuator* tween(dz::Object* target, double duration, dz::Object* properties);
};

} // namespace motion
