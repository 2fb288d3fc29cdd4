#pragma once
// The part of a frame that must be drawn again, as a short list of whole-pixel rectangles.
#include "nodes/Box.h"
#include <cstdint>
#include <vector>

namespace diz::nodes {

struct PixelRect {
    int32_t x = 0, y = 0, width = 0, height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    int32_t right() const { return x + width; }
    int32_t bottom() const { return y + height; }
    int64_t area() const { return isEmpty() ? 0 : int64_t(width) * height; }
    bool intersects(const PixelRect& o) const {
        return !isEmpty() && !o.isEmpty() && x < o.right() && o.x < right() && y < o.bottom() &&
               o.y < bottom();
    }
    bool operator==(const PixelRect&) const = default;
};

// The pixels an extent touches, one more on every side for antialiased edges, within `area`. Not a
// number anywhere gives the whole area.
PixelRect pixelsTouched(const Box& box, const PixelRect& area);

// Rectangles are merged when they overlap or lie so close that one rectangle around both costs little
// more; too many of them, or most of the area, becomes the whole area.
class DamageRegion {
public:
    explicit DamageRegion(PixelRect area) : area_(area) {}

    void add(PixelRect rect);
    void addWhole();
    bool isWhole() const { return whole_; }
    const std::vector<PixelRect>& rects() const { return rects_; }

private:
    PixelRect area_;
    std::vector<PixelRect> rects_;
    bool whole_ = false;
};

} // namespace diz::nodes
