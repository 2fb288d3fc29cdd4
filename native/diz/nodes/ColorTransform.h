#pragma once

namespace diz::nodes {

// Per-channel multiplier and offset (offsets in 0..255 units). The alpha multiplier is the node's alpha.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // True when only the alpha multiplier differs from the identity, which a plain paint with alpha does.
    bool onlyAlpha() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
               greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    bool isIdentity() const { return onlyAlpha() && alphaMultiplier == 1; }
};

// outer ∘ inner: the colour through `inner` first, then through `outer`.
ColorTransform operator*(const ColorTransform& outer, const ColorTransform& inner);

} // namespace diz::nodes
