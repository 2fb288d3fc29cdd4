#pragma once
#include "dizrt/PlainAllocator.h"
#include "nodes/Affine.h"
#include <cairo.h>

namespace diz::gfx {

// A recorded outline in node space, replayed into Cairo at every draw, measure and hit test.
class Path {
public:
    void moveTo(nodes::Point p) { segments_.push_back({Op::Move, {p}}); }
    void lineTo(nodes::Point p) { segments_.push_back({Op::Line, {p}}); }
    void curveTo(nodes::Point c1, nodes::Point c2, nodes::Point p) {
        segments_.push_back({Op::Curve, {c1, c2, p}});
    }
    void close() { segments_.push_back({Op::Close, {}}); }
    void append(const Path& other) {
        segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
    }
    bool isEmpty() const { return segments_.empty(); }
    void replay(cairo_t* cr) const;

private:
    enum class Op { Move, Line, Curve, Close };
    struct Segment {
        Op op;
        nodes::Point points[3];
    };
    dz::PlainVector<Segment> segments_;
};

} // namespace diz::gfx
