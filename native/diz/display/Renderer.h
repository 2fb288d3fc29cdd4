#pragma once
#include "nodes/DamageRegion.h"
#include "nodes/Node.h"
#include <cairo.h>
#include <optional>

namespace diz::display {

// Draws nodes with Cairo. Alpha, colour transforms, blend modes and masks draw the node and its
// subtree into a group first, so they act on the subtree as one picture.
class Renderer {
public:
    // How one node is placed on the target: its matrix, its colour transform and how it blends.
    struct Placement {
        nodes::Affine matrix;
        nodes::ColorTransform colour;
        cairo_operator_t blend = CAIRO_OPERATOR_OVER;
    };

    explicit Renderer(cairo_t* cr) : cr_(cr) {}

    // The whole tree under the root, over a cleared target, in one pass (the stage's frame is drawn in
    // tiles instead, see StageRender.h).
    void renderScene(const nodes::Node& root);
    // The same over one rectangle of the target only, which it clears first; what lies wholly outside
    // it is not drawn at all. The same scene over the same rectangle always gives the same pixels.
    void renderArea(const nodes::Node& root, const nodes::PixelRect& area);
    // One node and its subtree in the given placement instead of its own, drawn even when invisible.
    void renderPlaced(const nodes::Node& node, const Placement& placement);

private:
    void drawNode(const nodes::Node& node, const nodes::Affine& parentToTarget);
    void drawContentAndChildren(const nodes::Node& node, const nodes::Affine& toTarget);
    cairo_pattern_t* drawMaskGroup(const nodes::Node& masked, const nodes::Affine& maskedToTarget);
    bool touchesArea(const nodes::Node& node, const nodes::Affine& parentToTarget) const;

    cairo_t* cr_;
    std::optional<nodes::PixelRect> area_;
};

} // namespace diz::display
