#pragma once
#include "nodes/Node.h"
#include <cairo.h>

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

    // The whole tree under the root as the stage shows it, over a cleared target.
    void renderScene(const nodes::Node& root);
    // One node and its subtree in the given placement instead of its own, drawn even when invisible.
    void renderPlaced(const nodes::Node& node, const Placement& placement);

private:
    void drawNode(const nodes::Node& node, const nodes::Affine& parentToTarget);
    void drawContentAndChildren(const nodes::Node& node, const nodes::Affine& toTarget);
    cairo_pattern_t* drawMaskGroup(const nodes::Node& masked, const nodes::Affine& maskedToTarget);

    cairo_t* cr_;
};

} // namespace diz::display
