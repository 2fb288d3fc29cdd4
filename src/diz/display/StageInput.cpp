#include "diz/display/Sprite.h"
#include "diz/display/Stage.h"
#include "diz/display/TouchInfo.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"
#include "diz/geom/RequireArgument.h"

namespace diz::display {

// Routing of pointer, key, focus and change records onto the display list comes with the input
// handling; until then these records reach the stage and go no further.
void Stage::dizOnMouse(dz::Object* record, dz::String type, bool fromMouse) {}
void Stage::dizOnTouch(dz::Object* record, dz::String type, TouchInfo* touchInfo) {}
void Stage::dizOnKey(dz::Object* record, dz::String type) {}
void Stage::dizOnFocus(dz::Object* record) {}
void Stage::dizOnChange(dz::Object* record) {}

// The focus lives in the native stage; only interactive objects of this stage's tree are answered.
InteractiveObject* Stage::dizGetFocus() {
    int32_t id = dz::toInt(dz::call(diz_stage_get_focus_id, {dizHandle}));
    DisplayObject* object = dizFindByID(id);
    return object ? object->dizAsInteractiveObject() : nullptr;
}

InteractiveObject* Stage::dizSetFocus(InteractiveObject* focus) {
    dz::call(diz_stage_set_focus, {dizHandle, focus ? focus->dizHandle : dz::Value(), dz::Value()});
    return focus;
}

bool Stage::dizGetStageFocusRect() {
    return dz::toBool(dz::call(diz_stage_get_focus_rect, {dizHandle}));
}

bool Stage::dizSetStageFocusRect(bool value) {
    dz::call(diz_stage_set_focus_rect, {dizHandle, value});
    return value;
}

void Stage::dizStartDrag(Sprite* sprite, bool lockCenter, geom::Rectangle* bounds) {
    dizDragBounds = bounds ? bounds->clone() : nullptr;
    dizDragObject = sprite;
    if (!sprite) return;
    if (lockCenter) {
        dizDragOffsetX = -(sprite->dizGetWidth() * 0.5);
        dizDragOffsetY = -(sprite->dizGetHeight() * 0.5);
        return;
    }
    auto* pointer = new geom::Point(dizGetMouseX(), dizGetMouseY());
    if (sprite->dizParent) pointer = sprite->dizParent->globalToLocal(pointer);
    dizDragOffsetX = sprite->dizGetX() - pointer->x;
    dizDragOffsetY = sprite->dizGetY() - pointer->y;
}

// Places the dragged sprite at the pointer (a stage point) plus the grab offset, in its parent's frame,
// held inside the bounds when there are any.
void Stage::dizDrag(geom::Point* point) {
    Sprite* sprite = dizDragObject;
    if (!sprite) return;
    geom::Point* at = &geom::requireArgument(point, "Stage.dizDrag");
    if (sprite->dizParent) at = sprite->dizParent->globalToLocal(at);
    double x = at->x + dizDragOffsetX, y = at->y + dizDragOffsetY;
    if (geom::Rectangle* bounds = dizDragBounds) {
        if (x < bounds->x)
            x = bounds->x;
        else if (x > bounds->dizGetRight())
            x = bounds->dizGetRight();
        if (y < bounds->y)
            y = bounds->y;
        else if (y > bounds->dizGetBottom())
            y = bounds->dizGetBottom();
    }
    sprite->dizSetX(x);
    sprite->dizSetY(y);
}

void Stage::dizStopDrag(Sprite* sprite) {
    dizDragObject = nullptr;
    dizDragBounds = nullptr;
}

} // namespace diz::display
