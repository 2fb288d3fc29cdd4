/*
 * Converts the program's matrix, colour-transform, rectangle and point objects to and from the
 * node types, reading and writing each field by name through number and setNumber.
 */
#include "display/ValueObjects.h"
#include "core/Values.h"

namespace diz::display {

using native::number;
using native::setNumber;

nodes::Affine readMatrix(dz_value m) {
    // The fields are read in the order a, b, c, d, tx, ty, which must match the order of Affine's
    // members.
    return {number(m, "a"), number(m, "b"), number(m, "c"), number(m, "d"), number(m, "tx"), number(m, "ty")};
}

void writeMatrix(dz_value matrix, const nodes::Affine& m) {
    setNumber(matrix, "a", m.a);
    setNumber(matrix, "b", m.b);
    setNumber(matrix, "c", m.c);
    setNumber(matrix, "d", m.d);
    setNumber(matrix, "tx", m.tx);
    setNumber(matrix, "ty", m.ty);
}

nodes::ColorTransform readColorTransform(dz_value t) {
    return {number(t, "redMultiplier"),   number(t, "greenMultiplier"), number(t, "blueMultiplier"),
            number(t, "alphaMultiplier"), number(t, "redOffset"),       number(t, "greenOffset"),
            number(t, "blueOffset"),      number(t, "alphaOffset")};
}

void writeColorTransform(dz_value t, const nodes::ColorTransform& c) {
    // Fields are written in a different order than readColorTransform reads them. Order does not
    // matter here because each field is set by name.
    setNumber(t, "alphaMultiplier", c.alphaMultiplier);
    setNumber(t, "alphaOffset", c.alphaOffset);
    setNumber(t, "blueMultiplier", c.blueMultiplier);
    setNumber(t, "blueOffset", c.blueOffset);
    setNumber(t, "greenMultiplier", c.greenMultiplier);
    setNumber(t, "greenOffset", c.greenOffset);
    setNumber(t, "redMultiplier", c.redMultiplier);
    setNumber(t, "redOffset", c.redOffset);
}

std::optional<nodes::Rect> readRect(dz_value r) {
    // A null value gives an empty optional rather than a zero rectangle. Callers use this as "no
    // rectangle".
    if (dz_is_null(r)) return std::nullopt;
    return nodes::Rect{number(r, "x"), number(r, "y"), number(r, "width"), number(r, "height")};
}

void writeRect(dz_value rectangle, const nodes::Rect& r) {
    setNumber(rectangle, "x", r.x);
    setNumber(rectangle, "y", r.y);
    setNumber(rectangle, "width", r.width);
    setNumber(rectangle, "height", r.height);
}

nodes::Point readPoint(dz_value p) {
    return {number(p, "x"), number(p, "y")};
}

void writePoint(dz_value point, nodes::Point p) {
    setNumber(point, "x", p.x);
    setNumber(point, "y", p.y);
}

} // namespace diz::display
