#pragma once
#include "diz/geom/Point.h"

namespace diz::geom {

// A two-dimensional affine transformation: x' = a·x + c·y + tx, y' = b·x + d·y + ty. The native
// library reads and fills the six elements by name.
class Matrix : public dz::Object {
    DZ_CLASS(Matrix)
public:
    explicit Matrix(dz::EmptyTag e) : Object(e) {}
    explicit Matrix(double a = 1, double b = 0, double c = 0, double d = 1, double tx = 0, double ty = 0)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}
    // Creation by name, where a null element takes the identity's value.
    Matrix(dz::Opt<double> a, dz::Opt<double> b, dz::Opt<double> c, dz::Opt<double> d, dz::Opt<double> tx,
           dz::Opt<double> ty);

    virtual Matrix* clone();
    virtual void concat(Matrix* m);
    virtual void createBox(double scaleX, double scaleY, double angle = 0, double tx = 0, double ty = 0);
    virtual void createGradientBox(double width, double height, double angle = 0, double tx = 0,
                                   double ty = 0);
    virtual void identity();
    virtual Matrix* invert();
    virtual Matrix* mult(Matrix* m);
    virtual void rotate(double angle);
    virtual void scale(double sx, double sy);
    virtual void setRotation(double angle, dz::Opt<double> scale = {});
    virtual Point* transformPoint(Point* p);
    virtual void translate(double dx, double dy);

    double getNumberById(int32_t id) override;

    static void boot();

    double a;
    double b;
    double c;
    double d;
    double tx;
    double ty;
};

} // namespace diz::geom
