/*
 * Answers point queries against the node tree by mapping the point into each node's space and
 * testing there its contents, own area, background, scroll rectangle and mask. drawnAt asks
 * whether anything visible is drawn at a point, while pick walks the children topmost first to
 * find the node that input goes to. Both reject a node early when the point lies outside its kept
 * extent. The global point travels along unchanged because masks are tested against it.
 */
#include "nodes/HitTest.h"
#include "nodes/Geometry.h"

namespace diz::nodes {

namespace {

bool insideClip(const Node& node, Point local, Point global) {
    if (const auto& scroll = node.scrollRect(); scroll && !Box::of(*scroll).contains(local.x, local.y))
        return false;
    // A mask clips by its drawn shape, not by its bounds.
    return !node.mask() || hitTestPoint(*node.mask(), global.x, global.y, true);
}

// What the node draws itself: its contents, its own area and its opaque background.
bool ownContentAt(const Node& node, Point local) {
    return (node.graphics() && node.graphics()->hitWithin(local.x, local.y)) ||
           (node.body() && node.body()->hitWithin(local.x, local.y)) ||
           node.ownArea().contains(local.x, local.y) ||
           (node.background() && contentBounds(node).contains(local.x, local.y));
}

bool toChildSpace(const Node& child, Point parentLocal, Point& local) {
    return child.fromParent(parentLocal, local);
}

// Whether the node or a visible descendant draws at the point (in node space).
bool drawnAt(const Node& node, Point local, Point global) {
    if (!node.contentBounds().contains(local.x, local.y) || !insideClip(node, local, global)) return false;
    if (ownContentAt(node, local)) return true;
    for (const Node* child : node.children()) {
        Point childLocal;
        if (child->visible() && !child->isMask() && toChildSpace(*child, local, childLocal) &&
            drawnAt(*child, childLocal, global))
            return true;
    }
    return false;
}

// Nothing outside a node's extent can be hit, so whole subtrees are passed over at once.
Node* pick(Node& node, Point local, Point global) {
    if (!node.contentBounds().contains(local.x, local.y) || !insideClip(node, local, global)) return nullptr;
    // With mouseChildren off, a hit anywhere in the subtree goes to the node itself.
    if (!node.mouseChildren()) return node.mouseEnabled() && drawnAt(node, local, global) ? &node : nullptr;
    const auto& children = node.children();
    // Later children draw over earlier ones, so the search runs from the back of the list.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Node& child = **it;
        Point childLocal;
        if (!child.visible() || child.isMask() || !toChildSpace(child, local, childLocal)) continue;
        if (Node* hit = pick(child, childLocal, global)) return hit;
    }
    return node.mouseEnabled() && ownContentAt(node, local) ? &node : nullptr;
}

} // namespace

bool hitTestPoint(const Node& node, double x, double y, bool shape) {
    auto inverse = concatenatedMatrix(node).inverse();
    if (!inverse) return false;
    Point local = inverse->apply(x, y);
    return shape ? drawnAt(node, local, {x, y}) : contentBounds(node).contains(local.x, local.y);
}

Node* objectUnderPoint(Node& root, double x, double y) {
    Point local;
    // The point is taken as lying in the root's parent space, so the root's own placement is
    // undone first.
    if (!root.visible() || !toChildSpace(root, {x, y}, local)) return nullptr;
    return pick(root, local, {x, y});
}

} // namespace diz::nodes
