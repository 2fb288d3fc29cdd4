/*
 * Registers the eight channel fields and concat for by-name access, and implements construction
 * and composition. The plain constructor stores its values as given. The by-name one replaces each
 * null multiplier with 1 and delegates; offsets have no null form. concat folds a second transform
 * into this one channel by channel and leaves the second unchanged.
 */
#include "diz/geom/ColorTransform.h"
#include "diz/geom/RequireArgument.h"

namespace diz::geom {

DZ_MEMBERS(ColorTransform){
    DZ_FIELD(ColorTransform, alphaMultiplier), DZ_FIELD(ColorTransform, alphaOffset),
    DZ_FIELD(ColorTransform, blueMultiplier),  DZ_FIELD(ColorTransform, blueOffset),
    DZ_FIELD(ColorTransform, greenMultiplier), DZ_FIELD(ColorTransform, greenOffset),
    DZ_FIELD(ColorTransform, redMultiplier),   DZ_FIELD(ColorTransform, redOffset),
    DZ_METHOD(ColorTransform, concat),
};
DZ_DEFINE_CLASS(ColorTransform, "diz.geom.ColorTransform", nullptr, nullptr, dz::Opt<double>, dz::Opt<double>,
                dz::Opt<double>, dz::Opt<double>, double, double, double, double);

ColorTransform::ColorTransform(double redMultiplier, double greenMultiplier, double blueMultiplier,
                               double alphaMultiplier, double redOffset, double greenOffset,
                               double blueOffset, double alphaOffset)
    : alphaMultiplier(alphaMultiplier), alphaOffset(alphaOffset), blueMultiplier(blueMultiplier),
      blueOffset(blueOffset), greenMultiplier(greenMultiplier), greenOffset(greenOffset),
      redMultiplier(redMultiplier), redOffset(redOffset) {}

// Example: a call giving only alphaMultiplier as 0.5 yields multipliers 1, 1, 1 and 0.5, with the
// offsets as passed.
ColorTransform::ColorTransform(dz::Opt<double> redMultiplier, dz::Opt<double> greenMultiplier,
                               dz::Opt<double> blueMultiplier, dz::Opt<double> alphaMultiplier,
                               double redOffset, double greenOffset, double blueOffset, double alphaOffset)
    : ColorTransform(redMultiplier.or_(1), greenMultiplier.or_(1), blueMultiplier.or_(1),
                     alphaMultiplier.or_(1), redOffset, greenOffset, blueOffset, alphaOffset) {}

// This adjustment followed by the second: a channel c becomes (c·m1 + o1)·m2 + o2, the same order in
// which matrices concatenate.
void ColorTransform::concat(ColorTransform* second) {
    const ColorTransform& next = requireArgument(second, "ColorTransform.concat");
    // nextMultiplier and nextOffset are taken by value, so concatenating a transform with itself
    // reads each pair before it changes: m = 2, o = 1 becomes m = 4, o = 3. The offset line uses
    // only the next multiplier, so the two updates could come in either order.
    auto follow = [](double& multiplier, double& offset, double nextMultiplier, double nextOffset) {
        multiplier *= nextMultiplier;
        offset = offset * nextMultiplier + nextOffset;
    };
    // Worked red channel: m = 2, o = 10 followed by m = 0.5, o = 5 gives m = 1 and o = 10·0.5 + 5
    // = 10.
    follow(redMultiplier, redOffset, next.redMultiplier, next.redOffset);
    follow(greenMultiplier, greenOffset, next.greenMultiplier, next.greenOffset);
    follow(blueMultiplier, blueOffset, next.blueMultiplier, next.blueOffset);
    follow(alphaMultiplier, alphaOffset, next.alphaMultiplier, next.alphaOffset);
}

} // namespace diz::geom
