/*
 * Grows an extent one point at a time: the first point turns an empty box into that point, later
 * ones only push its edges out, and a mapped box is the extent of its four transformed corners.
 */
#include "nodes/Box.h"
#include <algorithm>

namespace diz::nodes {

void Box::add(double x, double y) {
    if (empty_) {
        *this = Box(x, y, x, y);
        return;
    }
    left_ = std::min(left_, x);
    top_ = std::min(top_, y);
    right_ = std::max(right_, x);
    bottom_ = std::max(bottom_, y);
}

void Box::add(const Box& other) {
    if (other.empty_) return;
    add(other.left_, other.top_);
    add(other.right_, other.bottom_);
}

Box Box::mapped(const Affine& m) const {
    Box out;
    if (empty_) return out;
    for (Point p :
         {m.apply(left_, top_), m.apply(right_, top_), m.apply(left_, bottom_), m.apply(right_, bottom_)})
        out.add(p.x, p.y);
    return out;
}

} // namespace diz::nodes
