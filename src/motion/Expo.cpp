#include "motion/Expo.h"
#include <cmath>

namespace motion {

DZ_MEMBERS(Expo){
    DZ_STATIC_CONST(Expo, easeOut),
    DZ_STATIC_CONST(Expo, easeInOut),
};
DZ_DEFINE_CLASS(Expo, "motion.Expo", nullptr, &Expo::boot);

void Expo::boot() {
    easeOut = new Expo(false);
    easeInOut = new Expo(true);
}

double Expo::calculate(double k) const {
    // The ends are exact, since the exponential curves only approach them.
    if (k == 1) return 1;
    if (!inOut) return 1 - std::pow(2, -10 * k);
    if (k == 0) return 0;
    k *= 2;
    if (k < 1) return 0.5 * std::pow(2, 10 * (k - 1));
    return 0.5 * (2 - std::pow(2, -10 * (k - 1)));
}

} // namespace motion
