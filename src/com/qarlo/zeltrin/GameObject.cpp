/*
 * Builds a board outline from three stacked images (the "off" outline, the "on" fill and a tick),
 * whose paths come from the set's directory and the entry's name. placeObject raises the fill and
 * tick to full opacity and dispatches PLACED_OBJECT from the outline itself; removeObject hides
 * them again and sends nothing. The fill's alpha doubles as the filled flag that Game::placeObject
 * reads before letting a piece in. RotateAroundCenter works on any value by name: it measures the
 * target's bounds before and after setting its rotation, then shifts it so the centre ends where
 * it was.
 */
#include "com/qarlo/zeltrin/GameObject.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "com/qarlo/zeltrin/GameEvents.h"
#include "diz/events/Event.h"
#include "dizrt/ByName.h"

namespace com::qarlo::zeltrin {

DZ_MEMBERS(GameObject){
    DZ_FIELD(GameObject, config),
    DZ_FIELD(GameObject, tick),
    DZ_FIELD(GameObject, index),
    DZ_FIELD(GameObject, rotationAmount),
    DZ_METHOD(GameObject, placeObject),
    DZ_METHOD(GameObject, removeObject),
    DZ_METHOD(GameObject, RotateAroundCenter),
};
DZ_DEFINE_CLASS(GameObject, "com.qarlo.zeltrin.GameObject", &GenericObject::info, nullptr, dz::String,
                dz::Value, int32_t, int32_t);

GameObject::GameObject(dz::String dir, dz::Value config, int32_t index, int32_t rotationAmount)
    : GenericObject(), config(config), tick(nullptr), index(index), rotationAmount(rotationAmount) {
    dz::String stem = dz::String("assets/images/objects/") + dir + "/" + nameOf(config);
    objectOff = new BitmapContainer(stem + "_off.png");
    objectOn = new BitmapContainer(stem + "_on.png");
    tick = new BitmapContainer("assets/images/ui/tick.png");
    tick->dizSetX(135);
    tick->dizSetY(168);
    dizSetMouseEnabled(false);
    dizSetMouseChildren(false);
    addChild(objectOff);
    addChild(objectOn);
    addChild(tick);
    // The fill and tick start transparent rather than absent, and this zero alpha is what lets a
    // first matching piece into the outline in Game::placeObject.
    objectOn->dizSetAlpha(0);
    tick->dizSetAlpha(0);
}

void GameObject::placeObject() {
    objectOn->dizSetAlpha(1);
    tick->dizSetAlpha(1);
    dispatchEvent(new diz::events::Event(dz::String(GameEvents::PLACED_OBJECT)));
}

void GameObject::removeObject() {
    objectOn->dizSetAlpha(0);
    tick->dizSetAlpha(0);
}

void GameObject::RotateAroundCenter(dz::Value target, double angle) {
    dz::Value getRect = dz::getField(target, "getRect");
    dz::Value self(static_cast<dz::Object*>(this));
    auto centre = [&](const dz::Value& bounds) {
        return std::pair(
            dz::toFloat(dz::getField(bounds, "x")) + dz::toFloat(dz::getField(bounds, "width")) * 0.5,
            dz::toFloat(dz::getField(bounds, "y")) + dz::toFloat(dz::getField(bounds, "height")) * 0.5);
    };
    // The bounds are asked for with this outline as the argument, so both centres are measured in
    // the same frame.
    auto [cx, cy] = centre(dz::call(getRect, {self}));
    dz::Object* object = target.object();
    object->setFieldByName("rotation", dz::Value(angle));
    // The target is first moved so its x and y sit on the old centre. The second measurement then
    // shows how far the turned bounds' centre has drifted. Example: old centre (50, 40) and new
    // centre (62, 35) move x by -12 and y by +5.
    object->setFieldByName("x", dz::Value(cx));
    object->setFieldByName("y", dz::Value(cy));
    auto [nx, ny] = centre(dz::call(getRect, {self}));
    object->setFieldByName("x", dz::Value(dz::toFloat(object->getFieldByName("x")) + cx - nx));
    object->setFieldByName("y", dz::Value(dz::toFloat(object->getFieldByName("y")) + cy - ny));
}

} // namespace com::qarlo::zeltrin
