#pragma once
#include "nodes/Affine.h"

namespace diz::nodes {

// An axis-aligned rectangle given by position and size.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
};

// An axis-aligned extent that may hold nothing at all: an object without content has no bounds.
class Box {
public:
    Box() = default;
    static Box of(const Rect& r) { return Box(r.x, r.y, r.x + r.width, r.y + r.height); }

    bool isEmpty() const { return empty_; }
    double left() const { return left_; }
    double top() const { return top_; }
    double right() const { return right_; }
    double bottom() const { return bottom_; }
    double width() const { return empty_ ? 0 : right_ - left_; }
    double height() const { return empty_ ? 0 : bottom_ - top_; }
    Rect rect() const { return {empty_ ? 0 : left_, empty_ ? 0 : top_, width(), height()}; }

    void add(double x, double y);
    void add(const Box& other);
    bool contains(double x, double y) const {
        return !empty_ && x >= left_ && x <= right_ && y >= top_ && y <= bottom_;
    }
    // The box around this one's four corners mapped through m.
    Box mapped(const Affine& m) const;

private:
    Box(double l, double t, double r, double b) : empty_(false), left_(l), top_(t), right_(r), bottom_(b) {}
    bool empty_ = true;
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

} // namespace diz::nodes
