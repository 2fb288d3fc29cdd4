/*
 * Forwards each transform property to the display object the Transform was built over. Every
 * getter and setter first gets that object through viewed, which throws a message naming the
 * property when dizObj is null, and then calls the object's own accessor. The Transform keeps no
 * matrix or colour state of its own, so each result is whatever the display object returns at the
 * time of the call.
 */
#include "diz/geom/Transform.h"
#include "diz/display/DisplayObject.h"
#include "diz/geom/ColorTransform.h"
#include "diz/geom/Matrix.h"
#include "diz/geom/Rectangle.h"
#include "diz/geom/RequireArgument.h"

namespace diz::geom {

// Registers the five properties by name with their accessor methods; concatenatedColorTransform,
// concatenatedMatrix and pixelBounds are listed read-only, so only matrix and colorTransform can
// be assigned.
DZ_MEMBERS(Transform){
    DZ_ACCESSOR_LISTED(Transform, colorTransform, dizGetColorTransform, dizSetColorTransform),
    DZ_ACCESSOR_RO_LISTED(Transform, concatenatedColorTransform, dizGetConcatenatedColorTransform),
    DZ_ACCESSOR_RO_LISTED(Transform, concatenatedMatrix, dizGetConcatenatedMatrix),
    DZ_ACCESSOR_LISTED(Transform, matrix, dizGetMatrix, dizSetMatrix),
    DZ_ACCESSOR_RO_LISTED(Transform, pixelBounds, dizGetPixelBounds),
    DZ_FIELD(Transform, dizObj),
    DZ_METHOD(Transform, dizGetColorTransform),
    DZ_METHOD(Transform, dizSetColorTransform),
    DZ_METHOD(Transform, dizGetConcatenatedColorTransform),
    DZ_METHOD(Transform, dizGetConcatenatedMatrix),
    DZ_METHOD(Transform, dizGetMatrix),
    DZ_METHOD(Transform, dizSetMatrix),
    DZ_METHOD(Transform, dizGetPixelBounds),
};
DZ_DEFINE_CLASS(Transform, "diz.geom.Transform", nullptr, nullptr, display::DisplayObject*);

// A transform over no object has nothing to forward to; it says so instead of failing blindly.
display::DisplayObject& Transform::viewed(const char* operation) {
    return requireArgument(dizObj, operation);
}

ColorTransform* Transform::dizGetColorTransform() {
    return viewed("Transform.colorTransform").dizGetColorTransform();
}

// Returns the argument it was given rather than a fresh read from the object, so an assignment
// expression yields the caller's value.
ColorTransform* Transform::dizSetColorTransform(ColorTransform* value) {
    viewed("Transform.colorTransform").dizSetColorTransform(value);
    return value;
}

ColorTransform* Transform::dizGetConcatenatedColorTransform() {
    return viewed("Transform.concatenatedColorTransform").dizGetConcatenatedColorTransform();
}

Matrix* Transform::dizGetConcatenatedMatrix() {
    return viewed("Transform.concatenatedMatrix").dizGetConcatenatedMatrix();
}

Matrix* Transform::dizGetMatrix() {
    return viewed("Transform.matrix").dizGetMatrix();
}

Matrix* Transform::dizSetMatrix(Matrix* value) {
    viewed("Transform.matrix").dizSetMatrix(value);
    return value;
}

Rectangle* Transform::dizGetPixelBounds() {
    return viewed("Transform.pixelBounds").dizGetPixelBounds();
}

} // namespace diz::geom
