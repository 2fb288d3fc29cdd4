/*
 * Implements the affine matrix: construction with identity defaults, in-place composition,
 * inversion, point mapping and boxes for shapes and gradients. rotate, scale and translate act
 * after the current transform. concat is the core operation, and mult runs it on a clone. boot
 * interns the element and method names once. getNumberById then answers element reads from those
 * identifiers and falls back to Object's lookup before boot or for any other name.
 */
#include "diz/geom/Matrix.h"
#include "diz/geom/RequireArgument.h"
#include "dizrt/Registry.h"
#include <array>
#include <cmath>

namespace diz::geom {

namespace {

// The native side reads matrices by interned identifier on every frame, so those reads skip the
// by-name path. The identifiers are interned at the class's initialisation.
constexpr std::array<double Matrix::*, 6> elements = {&Matrix::a, &Matrix::b,  &Matrix::c,
                                                      &Matrix::d, &Matrix::tx, &Matrix::ty};
constexpr std::array<std::string_view, 6> elementNames = {"a", "b", "c", "d", "tx", "ty"};
constexpr std::array<std::string_view, 12> methodNames = {
    "clone", "concat", "createBox", "createGradientBox", "identity",       "invert",
    "mult",  "rotate", "scale",     "setRotation",       "transformPoint", "translate"};
std::array<int32_t, 6> elementIds;
std::array<int32_t, 12> methodIds;
// getNumberById ignores both id arrays until boot sets this flag, which boot does only after
// filling them.
bool identifiersInterned = false;

// The width and height of the square that a gradient spans before its matrix is applied.
constexpr double gradientSpan = 1638.4;

} // namespace

DZ_MEMBERS(Matrix){
    DZ_FIELD(Matrix, a),
    DZ_FIELD(Matrix, b),
    DZ_FIELD(Matrix, c),
    DZ_FIELD(Matrix, d),
    DZ_FIELD(Matrix, tx),
    DZ_FIELD(Matrix, ty),
    DZ_METHOD(Matrix, clone),
    DZ_METHOD(Matrix, concat),
    DZ_METHOD(Matrix, createBox),
    DZ_METHOD(Matrix, createGradientBox),
    DZ_METHOD(Matrix, identity),
    DZ_METHOD(Matrix, invert),
    DZ_METHOD(Matrix, mult),
    DZ_METHOD(Matrix, rotate),
    DZ_METHOD(Matrix, scale),
    DZ_METHOD(Matrix, setRotation),
    DZ_METHOD(Matrix, transformPoint),
    DZ_METHOD(Matrix, translate),
};
DZ_DEFINE_CLASS(Matrix, "diz.geom.Matrix", nullptr, &Matrix::boot, dz::Opt<double>, dz::Opt<double>,
                dz::Opt<double>, dz::Opt<double>, dz::Opt<double>, dz::Opt<double>);

// Example: Matrix(2, null, null, null, 5, null) gives a = 2, d = 1, tx = 5 and zeros elsewhere.
Matrix::Matrix(dz::Opt<double> a, dz::Opt<double> b, dz::Opt<double> c, dz::Opt<double> d, dz::Opt<double> tx,
               dz::Opt<double> ty)
    : Matrix(a.or_(1), b.or_(0), c.or_(0), d.or_(1), tx.or_(0), ty.or_(0)) {}

void Matrix::boot() {
    for (size_t i = 0; i < elementNames.size(); ++i)
        elementIds[i] = dz::nameId(elementNames[i]);
    for (size_t i = 0; i < methodNames.size(); ++i)
        methodIds[i] = dz::nameId(methodNames[i]);
    identifiersInterned = true;
}

double Matrix::getNumberById(int32_t id) {
    if (identifiersInterned) {
        for (size_t i = 0; i < elements.size(); ++i)
            if (id == elementIds[i]) return this->*elements[i];
        // An interned method name reads as the number 0 and never reaches Object's lookup.
        for (int32_t methodId : methodIds)
            if (id == methodId) return 0;
    }
    return Object::getNumberById(id);
}

Matrix* Matrix::clone() {
    return new Matrix(a, b, c, d, tx, ty);
}

// The result maps a point through this matrix first and then through m. All six values are
// computed before any is stored, because each one reads the old elements; this also makes m ==
// this give the square.
void Matrix::concat(Matrix* m) {
    const Matrix& next = requireArgument(m, "Matrix.concat");
    double na = a * next.a + b * next.c;
    double nb = a * next.b + b * next.d;
    double nc = c * next.a + d * next.c;
    double nd = c * next.b + d * next.d;
    // Example: a translation tx = 3 followed by next.a = 2 gives tx = 3·2 + 0 = 6.
    double ntx = tx * next.a + ty * next.c + next.tx;
    double nty = tx * next.b + ty * next.d + next.ty;
    a = na;
    b = nb;
    c = nc;
    d = nd;
    tx = ntx;
    ty = nty;
}

// Replaces all six elements; unlike rotate and scale, it does not build on the current values.
void Matrix::createBox(double scaleX, double scaleY, double angle, double tx, double ty) {
    if (angle == 0) {
        a = scaleX;
        b = 0;
        c = 0;
        d = scaleY;
    } else {
        double co = std::cos(angle);
        double si = std::sin(angle);
        a = scaleX * co;
        b = scaleY * si;
        c = -(scaleX * si);
        d = scaleY * co;
    }
    this->tx = tx;
    this->ty = ty;
}

void Matrix::createGradientBox(double width, double height, double angle, double tx, double ty) {
    // Example: width 819.2 gives a scale of 0.5, and with tx = 10 the translation becomes 10 +
    // 409.6, the box's centre.
    createBox(width / gradientSpan, height / gradientSpan, angle, tx + width / 2, ty + height / 2);
}

void Matrix::identity() {
    a = 1;
    b = 0;
    c = 0;
    d = 1;
    tx = 0;
    ty = 0;
}

Matrix* Matrix::invert() {
    double det = a * d - b * c;
    // For a zero determinant the linear part is zeroed and the translation negated, rather than
    // dividing by zero; this is returned either way, which allows chaining.
    if (det == 0) {
        a = b = c = d = 0;
        tx = -tx;
        ty = -ty;
        return this;
    }
    double n = 1 / det;
    double na = d * n;
    double nb = -b * n;
    double nc = -c * n;
    double nd = a * n;
    // Example: a = d = 2, tx = 4 gives a = d = 0.5 and tx = -(0.5·4) = -2, so the inverse maps 4
    // back to 0.
    double ntx = -(na * tx + nc * ty);
    double nty = -(nb * tx + nd * ty);
    a = na;
    b = nb;
    c = nc;
    d = nd;
    tx = ntx;
    ty = nty;
    return this;
}

// This matrix stays unchanged; the product is a new matrix.
Matrix* Matrix::mult(Matrix* m) {
    Matrix* product = clone();
    product->concat(m);
    return product;
}

// Rotates the already transformed result, so the translation turns too: the identity with tx = 1
// rotated by π/2 gives tx ≈ 0, ty = 1.
void Matrix::rotate(double angle) {
    double co = std::cos(angle);
    double si = std::sin(angle);
    double na = a * co - b * si;
    double nb = a * si + b * co;
    double nc = c * co - d * si;
    double nd = c * si + d * co;
    double ntx = tx * co - ty * si;
    double nty = tx * si + ty * co;
    a = na;
    b = nb;
    c = nc;
    d = nd;
    tx = ntx;
    ty = nty;
}

// Scales after the current transform, so the translation scales with it: tx = 5 under sx = 2
// becomes 10.
void Matrix::scale(double sx, double sy) {
    a *= sx;
    c *= sx;
    tx *= sx;
    b *= sy;
    d *= sy;
    ty *= sy;
}

// Overwrites only a, b, c and d; tx and ty stay, and a null scale counts as 1.
void Matrix::setRotation(double angle, dz::Opt<double> scale) {
    double factor = scale.or_(1);
    double co = std::cos(angle);
    double si = std::sin(angle);
    a = factor * co;
    b = -(factor * si);
    c = factor * si;
    d = factor * co;
}

Point* Matrix::transformPoint(Point* p) {
    const Point& point = requireArgument(p, "Matrix.transformPoint");
    return new Point(a * point.x + c * point.y + tx, b * point.x + d * point.y + ty);
}

void Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
}

} // namespace diz::geom
