/*
 * Builds a Cairo gradient pattern from a GradientSpec. The gradient is linear or radial and is
 * laid out from -halfSpan to halfSpan in gradient space. It gets one colour stop per entry of the
 * shortest of the colour, alpha and ratio arrays. The pattern is then mapped into node space by
 * the inverse of the spec's matrix and extended by the spread mode.
 */
#include "gfx/Paint.h"
#include <algorithm>
#include <cmath>

namespace diz::gfx {

namespace {

constexpr double halfSpan = 819.2;
// Stops added between two given ones when colours blend in linear light, which Cairo cannot do itself.
constexpr int linearLightSteps = 8;

struct Stop {
    double offset, red, green, blue, alpha;
};

double toLinear(double c) {
    // The standard sRGB transfer curve and its inverse, used only to mix colours in linear light.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double fromLinear(double c) {
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

void addStop(cairo_pattern_t* pattern, const Stop& s) {
    cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.red, s.green, s.blue, s.alpha);
}

void addLinearLightStops(cairo_pattern_t* pattern, const Stop& from, const Stop& to) {
    for (int i = 1; i < linearLightSteps; ++i) {
        // With 8 steps, t runs from 1/8 to 7/8, adding 7 stops between each pair of given stops.
        // Alpha is mixed linearly without the curve.
        double t = double(i) / linearLightSteps;
        auto mix = [t](double a, double b) {
            return fromLinear(toLinear(a) + (toLinear(b) - toLinear(a)) * t);
        };
        addStop(pattern, {from.offset + (to.offset - from.offset) * t, mix(from.red, to.red),
                          mix(from.green, to.green), mix(from.blue, to.blue),
                          from.alpha + (to.alpha - from.alpha) * t});
    }
}

cairo_extend_t extendFor(int32_t spread) {
    switch (spread) {
    // A spread of 1 repeats and 2 reflects; every other value pads with the end colours.
    case 1:
        return CAIRO_EXTEND_REPEAT;
    case 2:
        return CAIRO_EXTEND_REFLECT;
    default:
        return CAIRO_EXTEND_PAD;
    }
}

} // namespace

Paint gradientPaint(const GradientSpec& spec) {
    auto inverse = spec.matrix.inverse();
    // A matrix that cannot be inverted gives a null paint instead of a pattern.
    if (!inverse) return nullptr;
    // The focal ratio is clamped to within 0.99 so the focus stays inside the circle; for example,
    // 0.5 puts it at 409.6. A non-finite ratio centres it.
    double focus = std::isfinite(spec.focalRatio) ? std::clamp(spec.focalRatio, -0.99, 0.99) * halfSpan : 0;
    Paint paint = adoptPattern(spec.linear ? cairo_pattern_create_linear(-halfSpan, 0, halfSpan, 0)
                                           : cairo_pattern_create_radial(focus, 0, 0, 0, 0, halfSpan));
    int32_t count =
        std::min({dz_array_length(spec.colours), dz_array_length(spec.alphas), dz_array_length(spec.ratios)});
    Stop previous{};
    for (int32_t i = 0; i < count; ++i) {
        int32_t rgb = dz_to_int(dz_array_get(spec.colours, i));
        double ratio = dz_to_float(dz_array_get(spec.ratios, i));
        // Stops go forward only, as the ratios are meant to.
        double offset =
            std::max(previous.offset, std::isfinite(ratio) ? std::clamp(ratio / 255.0, 0.0, 1.0) : 0.0);
        Stop stop{offset, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                  std::clamp(dz_to_float(dz_array_get(spec.alphas, i)), 0.0, 1.0)};
        // When interpolation is 1, the linear-light stops go between this stop and the previous
        // one, before this stop is added.
        if (i > 0 && spec.interpolation == 1) addLinearLightStops(paint.get(), previous, stop);
        addStop(paint.get(), stop);
        previous = stop;
    }
    cairo_matrix_t m = inverse->toCairo();
    cairo_pattern_set_matrix(paint.get(), &m);
    cairo_pattern_set_extend(paint.get(), extendFor(spec.spread));
    return paint;
}

} // namespace diz::gfx
