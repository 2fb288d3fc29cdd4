#pragma once
#include <cairo.h>
#include <optional>

namespace diz::nodes {

struct Point {
    double x = 0;
    double y = 0;
};

// A 2-D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    // Scale, then rotate by `degrees`; exact at multiples of 90 so that axis-aligned layouts stay on pixels.
    static Affine scaleRotate(double scaleX, double scaleY, double degrees);

    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    std::optional<Affine> inverse() const;
    bool isInvertible() const;
    cairo_matrix_t toCairo() const { return {a, b, c, d, tx, ty}; }
};

// outer ∘ inner: first `inner`, then `outer`.
Affine operator*(const Affine& outer, const Affine& inner);

} // namespace diz::nodes
