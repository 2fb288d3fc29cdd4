#pragma once
#include "nodes/DamageTracker.h"
#include "nodes/Node.h"
#include <cairo.h>

namespace diz::nodes {

// The root of the display list: a container that covers its whole area, so a point over the bare
// stage hits the stage itself. A stage asked for at 0 by 0 is 1024 by 768.
class StageNode : public Node {
public:
    StageNode(int32_t width, int32_t height);
    ~StageNode() override;

    int32_t stageWidth() const { return width_; }
    int32_t stageHeight() const { return height_; }
    void resize(int32_t width, int32_t height);
    Box ownArea() const override { return Box::of({0, 0, double(width_), double(height_)}); }
    // The image the latest frame was drawn into, of the stage's present size.
    cairo_surface_t* frame();
    // What changed in the frame since it was last drawn.
    DamageTracker& damage() { return damage_; }
    const DamageTracker& damage() const { return damage_; }

private:
    cairo_surface_t* frame_ = nullptr;
    DamageTracker damage_;
    int32_t width_;
    int32_t height_;
};

} // namespace diz::nodes
