#pragma once
#include "diz/display/DisplayObjectContainer.h"

namespace diz::display {

class Sprite;

// The root of the display list, standing on the native stage node. This holds what the display list
// itself needs of it: its construction, being its own stage, and the drag of one sprite.
class Stage : public DisplayObjectContainer {
    DZ_CLASS(Stage)
public:
    explicit Stage(dz::EmptyTag e) : DisplayObjectContainer(e) {}
    Stage(dz::Value handle, int32_t width, int32_t height);

    virtual void dizDrag(geom::Point* point);
    virtual void dizStartDrag(Sprite* sprite, bool lockCenter, geom::Rectangle* bounds);
    virtual void dizStopDrag(Sprite* sprite);
    Stage* dizGetStage() override;

    geom::Rectangle* dizDragBounds;
    Sprite* dizDragObject;
    double dizDragOffsetX;
    double dizDragOffsetY;
};

} // namespace diz::display
