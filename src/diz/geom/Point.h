#pragma once
#include "dizrt/Members.h"

namespace diz::geom {

// A two-dimensional point or vector. The native library reads and fills `x` and `y` by name.
class Point : public dz::Object {
    DZ_CLASS(Point)
public:
    explicit Point(dz::EmptyTag e) : Object(e) {}
    explicit Point(double x = 0, double y = 0) : x(x), y(y) {}

    virtual Point* add(Point* v);
    virtual Point* clone();
    virtual bool equals(Point* other);
    virtual void normalize(double thickness);
    virtual void offset(double dx, double dy);
    virtual Point* subtract(Point* v);
    virtual double dizGetLength();

    static double distance(Point* p1, Point* p2);
    static Point* interpolate(Point* p1, Point* p2, double f);
    static Point* polar(double len, double angle);

    double x;
    double y;
};

} // namespace diz::geom
