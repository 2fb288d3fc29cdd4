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

namespace {

// The extent in the parent's space is what each own axis adds: the length of the content along it,
// times its scale, times how far it points along the measured direction. The own axis that points
// more that way takes the change; when it alone cannot reach the value, both scale together.
void setExtent(Node& node, double value, bool horizontal) {
    Box content = contentBounds(node);
    value = std::abs(value);
    if (content.isEmpty() || !std::isfinite(value)) return;
    Affine axes = node.axes();
    double perX = std::abs(horizontal ? axes.a : axes.b) * content.width();
    double perY = std::abs(horizontal ? axes.c : axes.d) * content.height();
    double scaleX = std::abs(node.scaleX()), scaleY = std::abs(node.scaleY());
    double partX = perX * scaleX, partY = perY * scaleY;
    bool alongX = horizontal ? perX >= perY : perX > perY;
    if (alongX && perX > 0 && value >= partY) {
        scaleX = (value - partY) / perX;
    } else if (!alongX && perY > 0 && value >= partX) {
        scaleY = (value - partX) / perY;
    } else if (partX + partY > 0) {
        double factor = value / (partX + partY);
        scaleX *= factor;
        scaleY *= factor;
    } else {
        return;
    }
    node.setScales(std::copysign(scaleX, node.scaleX()), std::copysign(scaleY, node.scaleY()));
}

} // namespace

void setWidth(Node& node, double width) {
    if (node.body() && std::isfinite(width) && node.scaleX() != 0 &&
        node.body()->setBoxWidth(width / std::abs(node.scaleX())))
        return;
    setExtent(node, width, true);
}

void setHeight(Node& node, double height) {
    if (node.body() && std::isfinite(height) && node.scaleY() != 0 &&
        node.body()->setBoxHeight(height / std::abs(node.scaleY())))
        return;
    setExtent(node, height, false);
}

} // namespace diz::nodes
