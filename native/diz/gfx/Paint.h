#pragma once
// What a fill or a line is painted with: a Cairo pattern in node space, made once when the style is set
// and shared by every item drawn with it. A bitmap pattern keeps the surface's pixels alive and shows
// later changes to them.
#include "bitmap/Surface.h"
#include "dizrt/native.h"
#include "nodes/Affine.h"
#include <cairo.h>
#include <memory>
#include <optional>

namespace diz::gfx {

using Paint = std::shared_ptr<cairo_pattern_t>;

// Takes over the caller's reference.
Paint adoptPattern(cairo_pattern_t* pattern);
Paint solidPaint(int32_t rgb, double alpha);
// Null when the matrix cannot be inverted (the bitmap would be squeezed to nothing).
Paint bitmapPaint(const bitmap::Surface& surface, const nodes::Affine& matrix, bool repeat, bool smooth);
// The pixel version of the image a bitmap paint shows; 0 for other paints.
uint64_t pixelVersionOf(const Paint& paint);

// Gradients span -819.2 to 819.2 in their own space (the radius of a radial one), which the matrix
// maps into node space; colours, alphas and ratios (0 to 255) are the program's lists.
struct GradientSpec {
    bool linear;
    dz_value colours, alphas, ratios;
    nodes::Affine matrix;
    int32_t spread;        // pad, repeat, reflect
    int32_t interpolation; // in RGB, or in linear light
    double focalRatio;     // where the focus of a radial gradient sits along its axis, -1 to 1
};
Paint gradientPaint(const GradientSpec& spec);

} // namespace diz::gfx
