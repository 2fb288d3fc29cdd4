/*
 * Builds and combines 2-D affine maps. scaleRotate gives exact sine and cosine at quarter turns,
 * inverse uses the closed-form inverse of the 2×2 part with the translation, and operator*
 * composes two maps so that the inner map is applied first.
 */
#include "nodes/Affine.h"
#include <cmath>

namespace diz::nodes {

namespace {

// Sine and cosine of an angle in degrees, exact where the angle is a multiple of 90.
void sinCosDegrees(double degrees, double& s, double& c) {
    double turn = std::fmod(degrees, 360.0);
    // fmod keeps the sign, so -90 becomes 270, which gives s = -1 and c = 0.
    if (turn < 0) turn += 360.0;
    if (turn == 0) {
        s = 0;
        c = 1;
    } else if (turn == 90) {
        s = 1;
        c = 0;
    } else if (turn == 180) {
        s = 0;
        c = -1;
    } else if (turn == 270) {
        s = -1;
        c = 0;
    } else {
        // Uses the angle as given, not the reduced one.
        double r = degrees * M_PI / 180.0;
        s = std::sin(r);
        c = std::cos(r);
    }
}

} // namespace

Affine Affine::scaleRotate(double scaleX, double scaleY, double degrees) {
    double s, c;
    sinCosDegrees(degrees, s, c);
    return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, 0, 0};
}

bool Affine::isInvertible() const {
    double det = a * d - b * c;
    // A non-finite translation also counts as not invertible.
    return det != 0 && std::isfinite(det) && std::isfinite(tx) && std::isfinite(ty);
}

std::optional<Affine> Affine::inverse() const {
    if (!isInvertible()) return std::nullopt;
    double det = a * d - b * c;
    // With det = a·d − b·c; for example translation(3, 4) inverts to translation(-3, -4).
    return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Affine operator*(const Affine& o, const Affine& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

} // namespace diz::nodes
