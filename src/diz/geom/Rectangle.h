#pragma once
#include "diz/geom/Matrix.h"
#include "diz/geom/Point.h"

namespace diz::geom {

// An axis-aligned rectangle whose left and top edges belong to it and whose right and bottom edges do
// not. Negative sizes are never normalised. The native library reads and fills `x`, `y`, `width` and
// `height` by name.
class Rectangle : public dz::Object {
    DZ_CLASS(Rectangle)
public:
    explicit Rectangle(dz::EmptyTag e) : Object(e) {}
    explicit Rectangle(double x = 0, double y = 0, double width = 0, double height = 0)
        : height(height), width(width), x(x), y(y) {}

    virtual Rectangle* clone();
    virtual bool contains(double px, double py);
    virtual bool containsPoint(Point* p);
    virtual bool containsRect(Rectangle* r);
    virtual bool equals(Rectangle* r);
    virtual void extendBounds(Rectangle* r);
    virtual void inflate(double dx, double dy);
    virtual void inflatePoint(Point* p);
    virtual Rectangle* intersection(Rectangle* r);
    virtual bool intersects(Rectangle* r);
    virtual bool isEmpty();
    virtual void offset(double dx, double dy);
    virtual void offsetPoint(Point* p);
    virtual void setEmpty();
    virtual Rectangle* transform(Matrix* m);
    // Read by name as "union".
    virtual Rectangle* unionWith(Rectangle* r);

    virtual double dizGetBottom();
    virtual double dizSetBottom(double v);
    virtual Point* dizGetBottomRight();
    virtual Point* dizSetBottomRight(Point* v);
    virtual double dizGetLeft();
    virtual double dizSetLeft(double v);
    virtual double dizGetRight();
    virtual double dizSetRight(double v);
    virtual Point* dizGetSize();
    virtual Point* dizSetSize(Point* v);
    virtual double dizGetTop();
    virtual double dizSetTop(double v);
    virtual Point* dizGetTopLeft();
    virtual Point* dizSetTopLeft(Point* v);

    double height;
    double width;
    double x;
    double y;
};

} // namespace diz::geom
