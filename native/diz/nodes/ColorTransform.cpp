/*
 * Composes two colour transforms into the single one that applies the inner one and then the outer
 * one.
 */
#include "nodes/ColorTransform.h"

namespace diz::nodes {

ColorTransform operator*(const ColorTransform& o, const ColorTransform& i) {
    return {o.redMultiplier * i.redMultiplier,
            o.greenMultiplier * i.greenMultiplier,
            o.blueMultiplier * i.blueMultiplier,
            o.alphaMultiplier * i.alphaMultiplier,
            o.redMultiplier * i.redOffset + o.redOffset,
            o.greenMultiplier * i.greenOffset + o.greenOffset,
            o.blueMultiplier * i.blueOffset + o.blueOffset,
            o.alphaMultiplier * i.alphaOffset + o.alphaOffset};
}

} // namespace diz::nodes
