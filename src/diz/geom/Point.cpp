/*
 * Implements point arithmetic. add, subtract, clone and the static helpers return new points,
 * while normalize and offset change this one. length is registered as a read-only accessor over
 * dizGetLength, which is also listed as a method. Each Point argument goes through
 * requireArgument, labelled with the call's name.
 */
#include "diz/geom/Point.h"
#include "diz/geom/RequireArgument.h"
#include <cmath>

namespace diz::geom {

DZ_MEMBERS(Point){
    DZ_ACCESSOR_RO_LISTED(Point, length, dizGetLength),
    DZ_FIELD(Point, x),
    DZ_FIELD(Point, y),
    DZ_METHOD(Point, add),
    DZ_METHOD(Point, clone),
    DZ_METHOD(Point, equals),
    DZ_METHOD(Point, normalize),
    DZ_METHOD(Point, offset),
    DZ_METHOD(Point, subtract),
    DZ_METHOD(Point, dizGetLength),
    DZ_STATIC_OP(Point, distance),
    DZ_STATIC_OP(Point, interpolate),
    DZ_STATIC_OP(Point, polar),
};
DZ_DEFINE_CLASS(Point, "diz.geom.Point", nullptr, nullptr, double, double);

Point* Point::add(Point* v) {
    const Point& other = requireArgument(v, "Point.add");
    return new Point(other.x + x, other.y + y);
}

Point* Point::clone() {
    return new Point(x, y);
}

bool Point::equals(Point* other) {
    const Point& p = requireArgument(other, "Point.equals");
    return x == p.x && y == p.y;
}

// Scales to the given length and keeps the direction: (3, 4) with thickness 10 becomes (6, 8). A
// zero vector has no direction and becomes (thickness, 0).
void Point::normalize(double thickness) {
    if (x == 0 && y == 0) {
        x = thickness;
        return;
    }
    double factor = thickness / std::sqrt(x * x + y * y);
    x *= factor;
    y *= factor;
}

void Point::offset(double dx, double dy) {
    x += dx;
    y += dy;
}

Point* Point::subtract(Point* v) {
    const Point& other = requireArgument(v, "Point.subtract");
    return new Point(x - other.x, y - other.y);
}

double Point::dizGetLength() {
    return std::sqrt(x * x + y * y);
}

double Point::distance(Point* p1, Point* p2) {
    const Point& a = requireArgument(p1, "Point.distance");
    const Point& b = requireArgument(p2, "Point.distance");
    double dx = a.x - b.x;
    double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// f weighs toward p1: f = 0 yields p2 and f = 1 yields p1. For example, p1 = (10, 0), p2 = (0, 0)
// and f = 0.25 give (2.5, 0).
Point* Point::interpolate(Point* p1, Point* p2, double f) {
    const Point& from = requireArgument(p2, "Point.interpolate");
    const Point& to = requireArgument(p1, "Point.interpolate");
    return new Point(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
}

// The angle is in radians, as std::cos and std::sin take it: polar(2, π/2) gives about (0, 2).
Point* Point::polar(double len, double angle) {
    return new Point(len * std::cos(angle), len * std::sin(angle));
}

} // namespace diz::geom
