/*
 * Walks the node tree with Cairo. Each visible node draws its background, its content and its
 * children under a matrix formed by multiplying the parent-to-target matrix by the node's own
 * matrix. renderScene clears the target and starts from the root. renderArea does the same under a
 * clip and sets area_, so children whose bounds miss the area are skipped. renderPlaced is the
 * shared step: a node with a colour transform, a blend other than over, or a mask is drawn into a
 * group that is transformed, masked and painted as one picture; other nodes draw directly.
 */
#include "display/Renderer.h"
#include "bitmap/PixelColorTransform.h"
#include "display/BlendMode.h"
#include "nodes/Geometry.h"
#include <algorithm>

namespace diz::display {

using nodes::Affine;
using nodes::Node;

namespace {

void setMatrix(cairo_t* cr, const Affine& m) {
    cairo_matrix_t cm = m.toCairo();
    cairo_set_matrix(cr, &cm);
}

void addRectangle(cairo_t* cr, const nodes::Box& box) {
    cairo_rectangle(cr, box.left(), box.top(), box.width(), box.height());
}

} // namespace

void Renderer::renderScene(const Node& root) {
    cairo_save(cr_);
    // Clearing uses the SOURCE operator with transparent black, inside save and restore so the
    // operator does not carry over to drawing.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0);
    cairo_paint(cr_);
    cairo_restore(cr_);
    // An invisible root leaves the target cleared and empty.
    if (root.visible()) drawNode(root, Affine());
}

void Renderer::renderArea(const Node& root, const nodes::PixelRect& area) {
    // area_ is set only while this call runs and is reset afterwards, so later renderScene or
    // renderPlaced calls draw every child.
    area_ = area;
    cairo_save(cr_);
    cairo_rectangle(cr_, area.x, area.y, area.width, area.height);
    cairo_clip(cr_);
    renderScene(root);
    cairo_restore(cr_);
    area_.reset();
}

bool Renderer::touchesArea(const Node& node, const Affine& parentToTarget) const {
    // Called only while area_ is set. The child's content bounds are carried into target space
    // through its own toParent and the parent's matrix, then tested for any touched pixel.
    return !nodes::pixelsTouched(node.contentBounds().mapped(parentToTarget * node.toParent()), *area_)
                .isEmpty();
}

void Renderer::drawNode(const Node& node, const Affine& parentToTarget) {
    renderPlaced(node,
                 {parentToTarget * node.matrix(), node.colorTransform(), blendOperator(node.blendMode())});
}

void Renderer::renderPlaced(const Node& node, const Placement& placement) {
    const nodes::ColorTransform& colour = placement.colour;
    // A node squeezed to nothing shows nothing, and Cairo refuses such a matrix.
    if ((colour.onlyAlpha() && colour.alphaMultiplier <= 0) || !placement.matrix.isInvertible()) return;
    Affine toTarget = placement.matrix;
    cairo_save(cr_);
    if (const auto& scroll = node.scrollRect()) {
        setMatrix(cr_, placement.matrix);
        cairo_rectangle(cr_, 0, 0, scroll->width, scroll->height);
        cairo_clip(cr_);
        // Content is shifted by the scroll origin inside a clip that starts at 0,0. For example,
        // with scroll x 50 and width 100, node x from 50 to 150 lands at 0 to 100.
        toTarget = placement.matrix * Affine::translation(-scroll->x, -scroll->y);
    }
    bool grouped = !colour.isIdentity() || placement.blend != CAIRO_OPERATOR_OVER || node.mask();
    if (!grouped) {
        drawContentAndChildren(node, toTarget);
        cairo_restore(cr_);
        return;
    }
    // The group is only as large as what the node draws, which keeps pixel work small.
    setMatrix(cr_, toTarget);
    addRectangle(cr_, nodes::contentBounds(node));
    cairo_clip(cr_);
    cairo_identity_matrix(cr_);
    cairo_push_group(cr_);
    drawContentAndChildren(node, toTarget);
    cairo_pattern_t* picture = cairo_pop_group(cr_);
    double alpha = colour.alphaMultiplier;
    // When more than alpha changes, the transform is applied to the group's pixels, alpha
    // included. Painting alpha is then set to 1 so alpha is not applied twice.
    if (!colour.onlyAlpha()) {
        cairo_surface_t* pixels = nullptr;
        cairo_pattern_get_surface(picture, &pixels);
        bitmap::applyColorTransform(pixels, colour);
        alpha = 1;
    }
    if (node.mask()) {
        cairo_pattern_t* mask = drawMaskGroup(node, toTarget);
        cairo_push_group(cr_);
        cairo_set_source(cr_, picture);
        cairo_mask(cr_, mask);
        cairo_pattern_destroy(mask);
        cairo_pattern_destroy(picture);
        picture = cairo_pop_group(cr_);
    }
    cairo_set_source(cr_, picture);
    cairo_set_operator(cr_, placement.blend);
    // A multiplier outside 0 to 1 is clamped for painting; for example, 1.5 paints fully opaque.
    cairo_paint_with_alpha(cr_, std::clamp(alpha, 0.0, 1.0));
    cairo_pattern_destroy(picture);
    cairo_restore(cr_);
}

void Renderer::drawContentAndChildren(const Node& node, const Affine& toTarget) {
    setMatrix(cr_, toTarget);
    // A background of 0 draws nothing. Otherwise the low 24 bits give the colour: for example,
    // 0x336699 gives 0.2, 0.4 and 0.6.
    if (int32_t background = node.background()) {
        cairo_set_source_rgb(cr_, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                             (background & 0xFF) / 255.0);
        addRectangle(cr_, nodes::contentBounds(node));
        cairo_fill(cr_);
    }
    nodes::RenderState state{toTarget};
    // Graphics are drawn before the body, each under its own save and restore so one cannot change
    // the other's context state.
    for (nodes::NodeContent* content : {node.graphics(), node.body()}) {
        if (!content) continue;
        cairo_save(cr_);
        content->draw(cr_, state);
        cairo_restore(cr_);
    }
    // Children that serve as masks are drawn only through drawMaskGroup, never as ordinary
    // children.
    for (const Node* child : node.children())
        if (child->visible() && !child->isMask() && (!area_ || touchesArea(*child, toTarget)))
            drawNode(*child, toTarget);
}

// The mask keeps its own place in the tree: it is drawn where it stands relative to the masked node,
// whatever placement the masked node was given.
cairo_pattern_t* Renderer::drawMaskGroup(const Node& masked, const Affine& maskedToTarget) {
    cairo_push_group(cr_);
    auto globalToMasked = nodes::concatenatedMatrix(masked).inverse();
    // When the masked node's concatenated matrix cannot be inverted, the group stays empty, and
    // masking by it leaves the masked picture transparent.
    if (globalToMasked) {
        const Node& mask = *masked.mask();
        drawContentAndChildren(mask, maskedToTarget * *globalToMasked * nodes::concatenatedMatrix(mask));
    }
    return cairo_pop_group(cr_);
}

} // namespace diz::display
