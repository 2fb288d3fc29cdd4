/*
 * Implements the axis-aligned rectangle stored as x, y, width and height, with right and bottom
 * derived as x + width and y + height. Edge and corner accessors write back into those four
 * fields. The overlap tests share one helper that works on edges. union, transform, intersection,
 * clone and the corner getters return new objects; the other methods change this rectangle in
 * place. union is registered under that name because it is a C++ keyword.
 */
#include "diz/geom/Rectangle.h"
#include "diz/geom/RequireArgument.h"
#include <algorithm>
#include <cmath>
#include <optional>

namespace diz::geom {

namespace {

// Holds edges rather than a size, so an overlap can be built straight from max and min.
struct Edges {
    double left, top, right, bottom;
};

// The larger and smaller of two edges, NaN when either is, so that a NaN edge overlaps nothing.
double larger(double a, double b) {
    return std::isnan(b) ? b : std::max(a, b);
}
double smaller(double a, double b) {
    return std::isnan(b) ? b : std::min(a, b);
}

// The area two rectangles share, or nothing when they only touch or are apart.
std::optional<Edges> overlap(Rectangle& r1, Rectangle& r2) {
    double left = larger(r1.x, r2.x);
    double right = smaller(r1.dizGetRight(), r2.dizGetRight());
    // The overlap is half-open: spans [0, 10) and [10, 20) share nothing, since left = right = 10
    // fails left < right. The vertical test is skipped once the horizontal one fails.
    if (!(left < right)) return std::nullopt;
    double top = larger(r1.y, r2.y);
    double bottom = smaller(r1.dizGetBottom(), r2.dizGetBottom());
    if (!(top < bottom)) return std::nullopt;
    return Edges{left, top, right, bottom};
}

} // namespace

DZ_MEMBERS(Rectangle){
    DZ_ACCESSOR_LISTED(Rectangle, bottom, dizGetBottom, dizSetBottom),
    DZ_ACCESSOR_LISTED(Rectangle, bottomRight, dizGetBottomRight, dizSetBottomRight),
    DZ_FIELD(Rectangle, height),
    DZ_ACCESSOR_LISTED(Rectangle, left, dizGetLeft, dizSetLeft),
    DZ_ACCESSOR_LISTED(Rectangle, right, dizGetRight, dizSetRight),
    DZ_ACCESSOR_LISTED(Rectangle, size, dizGetSize, dizSetSize),
    DZ_ACCESSOR_LISTED(Rectangle, top, dizGetTop, dizSetTop),
    DZ_ACCESSOR_LISTED(Rectangle, topLeft, dizGetTopLeft, dizSetTopLeft),
    DZ_FIELD(Rectangle, width),
    DZ_FIELD(Rectangle, x),
    DZ_FIELD(Rectangle, y),
    DZ_METHOD(Rectangle, clone),
    DZ_METHOD(Rectangle, contains),
    DZ_METHOD(Rectangle, containsPoint),
    DZ_METHOD(Rectangle, containsRect),
    DZ_METHOD(Rectangle, equals),
    DZ_METHOD(Rectangle, extendBounds),
    DZ_METHOD(Rectangle, inflate),
    DZ_METHOD(Rectangle, inflatePoint),
    DZ_METHOD(Rectangle, intersection),
    DZ_METHOD(Rectangle, intersects),
    DZ_METHOD(Rectangle, isEmpty),
    DZ_METHOD(Rectangle, offset),
    DZ_METHOD(Rectangle, offsetPoint),
    DZ_METHOD(Rectangle, setEmpty),
    DZ_METHOD(Rectangle, transform),
    dz::methodMember<&Rectangle::unionWith>("union"),
    DZ_METHOD(Rectangle, dizGetBottom),
    DZ_METHOD(Rectangle, dizSetBottom),
    DZ_METHOD(Rectangle, dizGetBottomRight),
    DZ_METHOD(Rectangle, dizSetBottomRight),
    DZ_METHOD(Rectangle, dizGetLeft),
    DZ_METHOD(Rectangle, dizSetLeft),
    DZ_METHOD(Rectangle, dizGetRight),
    DZ_METHOD(Rectangle, dizSetRight),
    DZ_METHOD(Rectangle, dizGetSize),
    DZ_METHOD(Rectangle, dizSetSize),
    DZ_METHOD(Rectangle, dizGetTop),
    DZ_METHOD(Rectangle, dizSetTop),
    DZ_METHOD(Rectangle, dizGetTopLeft),
    DZ_METHOD(Rectangle, dizSetTopLeft),
};
DZ_DEFINE_CLASS(Rectangle, "diz.geom.Rectangle", nullptr, nullptr, double, double, double, double);

Rectangle* Rectangle::clone() {
    return new Rectangle(x, y, width, height);
}

// The left and top edges are inside and the right and bottom are not, so (0, 0, 10, 10) contains
// (0, 0) but not (10, 5).
bool Rectangle::contains(double px, double py) {
    return x <= px && y <= py && px < dizGetRight() && py < dizGetBottom();
}

bool Rectangle::containsPoint(Point* p) {
    const Point& point = requireArgument(p, "Rectangle.containsPoint");
    return contains(point.x, point.y);
}

// The far corner of a rectangle lies on its own excluded edges, so it is compared against this
// rectangle's far edges inclusively; a rectangle thus contains itself.
bool Rectangle::containsRect(Rectangle* r) {
    Rectangle& inner = requireArgument(r, "Rectangle.containsRect");
    return contains(inner.x, inner.y) && inner.dizGetRight() <= dizGetRight() &&
           inner.dizGetBottom() <= dizGetBottom();
}

bool Rectangle::equals(Rectangle* r) {
    const Rectangle& other = requireArgument(r, "Rectangle.equals");
    return x == other.x && y == other.y && width == other.width && height == other.height;
}

// Grows this rectangle to cover r too. The left and top move first, so the right and bottom checks
// use the new x and y. Example: x = 10, w = 5 with r at x = 0, w = 30 becomes x = 0, w = 15, then
// w = 30.
void Rectangle::extendBounds(Rectangle* r) {
    Rectangle& other = requireArgument(r, "Rectangle.extendBounds");
    double dx = x - other.x;
    if (dx > 0) {
        x -= dx;
        width += dx;
    }
    double dy = y - other.y;
    if (dy > 0) {
        y -= dy;
        height += dy;
    }
    if (other.dizGetRight() > dizGetRight()) width = other.dizGetRight() - x;
    if (other.dizGetBottom() > dizGetBottom()) height = other.dizGetBottom() - y;
}

void Rectangle::inflate(double dx, double dy) {
    x -= dx;
    width += dx + dx;
    y -= dy;
    height += dy + dy;
}

void Rectangle::inflatePoint(Point* p) {
    const Point& point = requireArgument(p, "Rectangle.inflatePoint");
    inflate(point.x, point.y);
}

Rectangle* Rectangle::intersection(Rectangle* r) {
    auto shared = overlap(*this, requireArgument(r, "Rectangle.intersection"));
    // No overlap yields a default-constructed rectangle, not a null.
    if (!shared) return new Rectangle();
    return new Rectangle(shared->left, shared->top, shared->right - shared->left,
                         shared->bottom - shared->top);
}

bool Rectangle::intersects(Rectangle* r) {
    return overlap(*this, requireArgument(r, "Rectangle.intersects")).has_value();
}

bool Rectangle::isEmpty() {
    return width == 0 && height == 0;
}

void Rectangle::offset(double dx, double dy) {
    x += dx;
    y += dy;
}

void Rectangle::offsetPoint(Point* p) {
    const Point& point = requireArgument(p, "Rectangle.offsetPoint");
    offset(point.x, point.y);
}

void Rectangle::setEmpty() {
    x = y = width = height = 0;
}

// Takes the bounds of the four transformed corners. Each corner goes through the linear part, and
// tx and ty are added once at the end. Example: (0, 0, 10, 5) under a = 0, b = 1, c = -1, d = 0
// gives u from -5 to 0 and v from 0 to 10, so the result is (-5, 0, 5, 10).
Rectangle* Rectangle::transform(Matrix* m) {
    const Matrix& matrix = requireArgument(m, "Rectangle.transform");
    const double us[] = {x, x + width, x + width, x};
    const double vs[] = {y, y, y + height, y + height};
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        double u = matrix.a * us[i] + matrix.c * vs[i];
        double v = matrix.b * us[i] + matrix.d * vs[i];
        // i == 0 seeds all four extremes from the first corner, so the zero start values never
        // count.
        if (i == 0 || u < minX) minX = u;
        if (i == 0 || u > maxX) maxX = u;
        if (i == 0 || v < minY) minY = v;
        if (i == 0 || v > maxY) maxY = v;
    }
    return new Rectangle(minX + matrix.tx, minY + matrix.ty, maxX - minX, maxY - minY);
}

// Returns the smallest rectangle covering both. Even a zero-sized rectangle far away stretches the
// result to reach it.
Rectangle* Rectangle::unionWith(Rectangle* r) {
    Rectangle& other = requireArgument(r, "Rectangle.union");
    double left = std::min(x, other.x);
    double top = std::min(y, other.y);
    double right = std::max(dizGetRight(), other.dizGetRight());
    double bottom = std::max(dizGetBottom(), other.dizGetBottom());
    return new Rectangle(left, top, right - left, bottom - top);
}

double Rectangle::dizGetBottom() {
    return y + height;
}

// The edge setters return the value written. setRight and setBottom keep the left and top edges
// and change only the size.
double Rectangle::dizSetBottom(double v) {
    height = v - y;
    return v;
}

Point* Rectangle::dizGetBottomRight() {
    return new Point(x + width, y + height);
}

// Moves only the far corner and keeps x and y; the return value is a clone of the argument, not
// the argument itself.
Point* Rectangle::dizSetBottomRight(Point* v) {
    Point& corner = requireArgument(v, "Rectangle.bottomRight");
    width = corner.x - x;
    height = corner.y - y;
    return corner.clone();
}

double Rectangle::dizGetLeft() {
    return x;
}

// Keeps the right edge in place: x = 10, width = 30 with left set to 15 gives x = 15, width = 25,
// and the right edge stays at 40.
double Rectangle::dizSetLeft(double v) {
    width -= v - x;
    x = v;
    return v;
}

double Rectangle::dizGetRight() {
    return x + width;
}

double Rectangle::dizSetRight(double v) {
    width = v - x;
    return v;
}

Point* Rectangle::dizGetSize() {
    return new Point(width, height);
}

// The point's x and y become the width and height; the position stays.
Point* Rectangle::dizSetSize(Point* v) {
    Point& size = requireArgument(v, "Rectangle.size");
    width = size.x;
    height = size.y;
    return size.clone();
}

double Rectangle::dizGetTop() {
    return y;
}

// Works like setLeft on the vertical axis, so the bottom edge stays where it was.
double Rectangle::dizSetTop(double v) {
    height -= v - y;
    y = v;
    return v;
}

Point* Rectangle::dizGetTopLeft() {
    return new Point(x, y);
}

// Moves the whole rectangle to the new corner and keeps its size, unlike setLeft and setTop.
Point* Rectangle::dizSetTopLeft(Point* v) {
    Point& corner = requireArgument(v, "Rectangle.topLeft");
    x = corner.x;
    y = corner.y;
    return corner.clone();
}

} // namespace diz::geom
