/*
 * Registers Sprite and builds it on a new native container node. Drag requests go to the stage the
 * sprite is on, and they do nothing when it is on none.
 */
#include "diz/display/Sprite.h"
#include "diz/display/Stage.h"
#include "diz/geom/Rectangle.h"

namespace diz::display {

DZ_MEMBERS(Sprite){
    DZ_METHOD(Sprite, dizGetType),
    DZ_METHOD(Sprite, startDrag),
    DZ_METHOD(Sprite, stopDrag),
};
DZ_DEFINE_CLASS(Sprite, "diz.display.Sprite", &DisplayObjectContainer::info, nullptr);

Sprite::Sprite() : Sprite(dz::String("Sprite")) {}

// Subclasses pass their own type name here, as MovieClip does.
Sprite::Sprite(dz::String typeName)
    : DisplayObjectContainer(dz::call(diz_create_display_object_container), typeName) {}

dz::String Sprite::dizGetType() {
    return dz::String("Sprite");
}

void Sprite::startDrag(bool lockCenter, geom::Rectangle* bounds) {
    // When the sprite is not on a stage, dizGetStage gives null and the request is dropped.
    if (Stage* stage = dizGetStage()) stage->dizStartDrag(this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    // Only the stage the sprite is on now is told, so it drops the request if the sprite left the
    // stage mid-drag.
    if (Stage* stage = dizGetStage()) stage->dizStopDrag(this);
}

} // namespace diz::display
