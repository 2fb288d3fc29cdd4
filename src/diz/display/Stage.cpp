#include "diz/display/Stage.h"
#include "diz/display/Sprite.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"
#include "diz/geom/RequireArgument.h"

namespace diz::display {

DZ_MEMBERS(Stage){
    DZ_FIELD(Stage, dizDragBounds),  DZ_FIELD(Stage, dizDragObject), DZ_FIELD(Stage, dizDragOffsetX),
    DZ_FIELD(Stage, dizDragOffsetY), DZ_METHOD(Stage, dizDrag),      DZ_METHOD(Stage, dizStartDrag),
    DZ_METHOD(Stage, dizStopDrag),   DZ_METHOD(Stage, dizGetStage),
};
DZ_DEFINE_CLASS(Stage, "diz.display.Stage", &DisplayObjectContainer::info, nullptr, dz::Value, int32_t,
                int32_t);

Stage::Stage(dz::Value handle, int32_t width, int32_t height)
    : DisplayObjectContainer(handle, dz::String("Stage")), dizDragBounds(nullptr), dizDragObject(nullptr),
      dizDragOffsetX(0), dizDragOffsetY(0) {}

Stage* Stage::dizGetStage() {
    return this;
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
