#pragma once
#include "dizrt/Members.h"

namespace motion {

// The exponential easing equations: how far along its way (0 to 1) a tween is at a fraction of its time.
class Expo : public dz::Object {
    DZ_CLASS(Expo)
public:
    explicit Expo(dz::EmptyTag e) : Object(e) {}
    explicit Expo(bool inOut) : inOut(inOut) {}

    double calculate(double k) const;

    static void boot();

    // False: fast at first, slowing to the end. True: slow at both ends.
    bool inOut;

    static inline Expo* easeOut;
    static inline Expo* easeInOut;
};

} // namespace motion
