#pragma once
#include "dizrt/Members.h"

namespace diz::display {
class DisplayObject;
}

namespace diz::geom {

class ColorTransform;
class Matrix;
class Rectangle;

// A view of one display object's matrix, colour transform and pixel bounds; every read is a fresh copy.
class Transform : public dz::Object {
    DZ_CLASS(Transform)
public:
    explicit Transform(dz::EmptyTag e) : Object(e) {}
    explicit Transform(display::DisplayObject* object) : dizObj(object) {}

    virtual ColorTransform* dizGetColorTransform();
    virtual ColorTransform* dizSetColorTransform(ColorTransform* value);
    virtual ColorTransform* dizGetConcatenatedColorTransform();
    virtual Matrix* dizGetConcatenatedMatrix();
    virtual Matrix* dizGetMatrix();
    virtual Matrix* dizSetMatrix(Matrix* value);
    virtual Rectangle* dizGetPixelBounds();

    display::DisplayObject* dizObj;

private:
    display::DisplayObject& viewed(const char* operation);
};

} // namespace diz::geom
