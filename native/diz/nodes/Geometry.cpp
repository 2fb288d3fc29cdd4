#include "nodes/Geometry.h"
#include <cmath>

namespace diz::nodes {

Affine concatenatedMatrix(const Node& node) {
    Affine m = node.toParent();
    for (const Node* p = node.parent(); p; p = p->parent())
        m = p->toParent() * m;
    return m;
}

ColorTransform concatenatedColorTransform(const Node& node) {
    ColorTransform c = node.colorTransform();
    for (const Node* p = node.parent(); p; p = p->parent())
        c = p->colorTransform() * c;
    return c;
}

Box contentBounds(const Node& node) {
    return node.contentBounds();
}

Box boundsInParent(const Node& node) {
    return contentBounds(node).mapped(node.toParent());
}

Box globalBounds(const Node& node) {
    return contentBounds(node).mapped(concatenatedMatrix(node));
}

Point globalToLocal(const Node& node, Point global) {
    auto inverse = concatenatedMatrix(node).inverse();
    return inverse ? inverse->apply(global.x, global.y) : global;
}

Point localToGlobal(const Node& node, Point local) {
    return concatenatedMatrix(node).apply(local.x, local.y);
}

void setWidth(Node& node, double width) {
    if (node.body() && std::isfinite(width) && node.scaleX() != 0 &&
        node.body()->setBoxWidth(width / std::abs(node.scaleX())))
        return;
    double own = contentBounds(node).width();
    if (own == 0 || !std::isfinite(width)) return;
    node.setScaleX(std::copysign(width / own, node.scaleX()));
}

void setHeight(Node& node, double height) {
    if (node.body() && std::isfinite(height) && node.scaleY() != 0 &&
        node.body()->setBoxHeight(height / std::abs(node.scaleY())))
        return;
    double own = contentBounds(node).height();
    if (own == 0 || !std::isfinite(height)) return;
    node.setScaleY(std::copysign(height / own, node.scaleY()));
}

} // namespace diz::nodes
