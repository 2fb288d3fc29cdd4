// Sprite dragging, which the pointer routing moves along, and the system cursor.
#include "diz/display/Sprite.h"
#include "diz/display/Stage.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"
#include "diz/geom/RequireArgument.h"

namespace diz::display {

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

void Stage::showCursor(bool show) {
    dz::call(diz_stage_show_cursor, {dizHandle, show});
}

} // namespace diz::display
