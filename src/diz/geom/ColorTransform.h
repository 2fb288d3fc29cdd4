#pragma once
#include "dizrt/Members.h"

namespace diz::geom {

// A colour adjustment: a multiplier and an offset per channel, unclamped. The native library reads and
// fills the eight fields by name and decides how they act on colours.
class ColorTransform : public dz::Object {
    DZ_CLASS(ColorTransform)
public:
    explicit ColorTransform(dz::EmptyTag e) : Object(e) {}
    explicit ColorTransform(double redMultiplier = 1, double greenMultiplier = 1, double blueMultiplier = 1,
                            double alphaMultiplier = 1, double redOffset = 0, double greenOffset = 0,
                            double blueOffset = 0, double alphaOffset = 0);
    // Creation by name, where a null multiplier takes 1.
    ColorTransform(dz::Opt<double> redMultiplier, dz::Opt<double> greenMultiplier,
                   dz::Opt<double> blueMultiplier, dz::Opt<double> alphaMultiplier, double redOffset,
                   double greenOffset, double blueOffset, double alphaOffset);

    virtual void concat(ColorTransform* second);

    double alphaMultiplier;
    double alphaOffset;
    double blueMultiplier;
    double blueOffset;
    double greenMultiplier;
    double greenOffset;
    double redMultiplier;
    double redOffset;
};

} // namespace diz::geom
