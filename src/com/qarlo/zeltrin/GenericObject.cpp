/*
 * Holds what every piece shares: two bitmap images, a count of the images destroyed, and whether
 * the device reported touch events when the object was built. The constructor routes removal from
 * the stage, by name, to destroyThis. That destroys the images only while the count is still zero,
 * so a second removal does nothing. rotateAroundPoint turns the object's own transform matrix
 * about its centre.
 */
#include "com/qarlo/zeltrin/GenericObject.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "diz/events/Event.h"
#include "diz/geom/Matrix.h"
#include "diz/geom/Point.h"
#include "diz/geom/Transform.h"
#include "diz/ui/Multitouch.h"
#include "dizrt/ByName.h"
#include <numbers>

namespace com::qarlo::zeltrin {

using diz::geom::Matrix;
using diz::geom::Point;

DZ_MEMBERS(GenericObject){
    DZ_FIELD(GenericObject, objectOff),    DZ_FIELD(GenericObject, objectOn),
    DZ_FIELD(GenericObject, destroyed),    DZ_FIELD(GenericObject, mMultiTouch),
    DZ_METHOD(GenericObject, destroyThis), DZ_METHOD(GenericObject, rotateAroundPoint),
    DZ_METHOD(GenericObject, destroy),
};
DZ_DEFINE_CLASS(GenericObject, "com.qarlo.zeltrin.GenericObject", &Sprite::info, nullptr);

GenericObject::GenericObject()
    : objectOff(nullptr), objectOn(nullptr), destroyed(0),
      mMultiTouch(diz::ui::Multitouch::dizGetSupportsTouchEvents()) {
    addEventListener(diz::events::Event::REMOVED_FROM_STAGE, handler("destroyThis"));
}

dz::Value GenericObject::handler(std::string_view name) {
    return getFieldByName(name);
}

dz::String GenericObject::nameOf(const dz::Value& config) {
    return dz::toText(dz::getField(config, "name"));
}

void GenericObject::destroyThis(diz::events::Event*) {
    if (destroyed == 0) destroy();
}

void GenericObject::destroy() {
    if (objectOff) {
        // The count rises once for each image present, so it ends at 0, 1 or 2. An object built
        // without images stays at zero and passes through here on every removal.
        ++destroyed;
        objectOff->destroy();
    }
    if (objectOn) {
        ++destroyed;
        objectOn->destroy();
    }
}

Matrix* GenericObject::rotateAroundPoint(double angle) {
    Matrix* m = dizGetTransform()->dizGetMatrix();
    Point half(dizGetWidth() * 0.5, dizGetHeight() * 0.5);
    // The half-size point is mapped through the current matrix, so the pivot follows any earlier
    // move. Example: a 100×60 object at (10, 20) with no turn pivots on (60, 50).
    Point* c = m->transformPoint(&half);
    m->translate(-c->x, -c->y);
    // Moving the pivot to the origin, turning, then moving it back turns the object about that
    // pivot. Degrees become radians here, so 90 gives π/2.
    m->rotate(angle * std::numbers::pi / 180);
    m->translate(c->x, c->y);
    dizGetTransform()->dizSetMatrix(m);
    return m;
}

} // namespace com::qarlo::zeltrin
