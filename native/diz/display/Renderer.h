#pragma once
#include "nodes/DamageRegion.h"
#include "nodes/Node.h"
#include <cairo.h>
#include <vector>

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
    // The same, over the given parts of the target only (which it clears first); what lies wholly
    // outside them is not drawn at all.
    void renderDamage(const nodes::Node& root, const std::vector<nodes::PixelRect>& damage);
    // One node and its subtree in the given placement instead of its own, drawn even when invisible.
    void renderPlaced(const nodes::Node& node, const Placement& placement);

private:
    void drawNode(const nodes::Node& node, const nodes::Affine& parentToTarget);
    void drawContentAndChildren(const nodes::Node& node, const nodes::Affine& toTarget);
    cairo_pattern_t* drawMaskGroup(const nodes::Node& masked, const nodes::Affine& maskedToTarget);
    bool touchesDamage(const nodes::Node& node, const nodes::Affine& parentToTarget) const;

    cairo_t* cr_;
    // Null when the whole target is drawn.
    const std::vector<nodes::PixelRect>* damage_ = nullptr;
    nodes::PixelRect damageArea_;
};

} // namespace diz::display
