/*
 * Keeps the damage of a frame as a few whole-pixel rectangles clipped to the frame's area. Each
 * new rectangle first swallows every stored rectangle it is worth merging with, and only then is
 * stored. Too many rectangles, or too much coverage, collapses the region to the whole area, and
 * after that further adds are ignored. pixelsTouched turns a fractional extent into the padded,
 * clipped pixel rectangle that such adds take.
 */
#include "nodes/DamageRegion.h"
#include <algorithm>
#include <cmath>

namespace diz::nodes {

namespace {

constexpr size_t mostRects = 16;
// Pixels a merge may add beyond the two rectangles' own (about a 32 by 32 square).
constexpr int64_t mergeSlack = 1024;

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    int32_t left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    int32_t left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    int32_t right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool worthMerging(const PixelRect& a, const PixelRect& b) {
    // For two 10 by 10 squares 10 pixels apart, the union is 300 against 200 plus the slack of
    // 1024, so they merge.
    return unite(a, b).area() <= a.area() + b.area() - intersect(a, b).area() + mergeSlack;
}

} // namespace

PixelRect pixelsTouched(const Box& box, const PixelRect& area) {
    if (box.isEmpty()) return {};
    double edges[] = {std::floor(box.left()) - 1, std::floor(box.top()) - 1, std::ceil(box.right()) + 1,
                      std::ceil(box.bottom()) + 1};
    // This check comes first, because a NaN would pass through the clamp unchanged and reach the
    // integer cast.
    if (!std::all_of(std::begin(edges), std::end(edges), [](double e) { return !std::isnan(e); }))
        return area;
    auto within = [](double v, int32_t low, int32_t high) {
        // Clamping before the cast keeps infinite or huge edges inside int32 range.
        return static_cast<int32_t>(std::clamp(v, double(low), double(high)));
    };
    int32_t left = within(edges[0], area.x, area.right()), top = within(edges[1], area.y, area.bottom());
    int32_t right = within(edges[2], area.x, area.right()), bottom = within(edges[3], area.y, area.bottom());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

void DamageRegion::add(PixelRect rect) {
    rect = intersect(rect, area_);
    if (whole_ || rect.isEmpty()) return;
    // A merged rectangle may now reach others, so the search starts over after each merge.
    for (size_t i = 0; i < rects_.size();) {
        if (worthMerging(rects_[i], rect)) {
            rect = unite(rects_[i], rect);
            rects_.erase(rects_.begin() + static_cast<ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    rects_.push_back(rect);
    int64_t covered = 0;
    for (const PixelRect& r : rects_)
        covered += r.area();
    // In a 100 by 100 area, rectangles covering more than 7500 pixels become the whole area.
    if (rects_.size() > mostRects || covered * 4 > area_.area() * 3) addWhole();
}

void DamageRegion::addWhole() {
    whole_ = true;
    rects_.assign(1, area_);
    if (area_.isEmpty()) rects_.clear();
}

} // namespace diz::nodes
