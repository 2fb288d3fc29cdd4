/*
 * Implements the scene graph's nodes: tree edits with reference counting, placement kept both as
 * scale and rotation and as a matrix, and extents and inverse matrices worked out on demand and
 * kept. Every visible edit advances one shared scene version. Edits that move a node or change
 * what it holds clear the kept extent of that node and its ancestors, and placement edits also
 * clear the kept inverse.
 */
#include "nodes/Node.h"
#include <algorithm>
#include <cmath>

namespace diz::nodes {

namespace {

int32_t nextId = 1;
// Shared by all nodes and only ever increased, so a caller holding an older value knows that some
// change happened since.
uint64_t version = 0;

} // namespace

uint64_t sceneVersion() {
    return version;
}
void markSceneChanged() {
    ++version;
}

Node::Node(Kind kind) : kind_(kind), id_(nextId++) {
    markSceneChanged();
}

Node::~Node() {
    // Children lose their parent link before the release, so a child that other references keep
    // alive is not left pointing at this node.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    setMask(nullptr);
    markSceneChanged();
}

void Node::release() {
    // A node starts with no references, so the first retain brings it to one and the matching
    // release deletes it.
    if (--references_ <= 0) delete this;
}

bool Node::isAncestorOf(const Node* node) const {
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

bool Node::addChild(Node* child) {
    if (!child || child == this || child->isAncestorOf(this)) return false;
    // Retaining before detaching from the old parent keeps the child alive when that parent held
    // its only reference. Re-adding a child to its own parent moves it to the end of the list.
    child->retain();
    if (child->parent_) child->parent_->detachChild(child);
    child->parent_ = this;
    children_.push_back(child);
    boundsChanged();
    markSceneChanged();
    return true;
}

void Node::detachChild(Node* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
    boundsChanged();
    markSceneChanged();
}

bool Node::removeChildAt(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(children_.size())) return false;
    detachChild(children_[index]);
    return true;
}

bool Node::setChildIndex(Node* child, int32_t index) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // The index names a slot of the current list, so with three children only 0 to 2 are accepted.
    if (it == children_.end() || index < 0 || index >= static_cast<int32_t>(children_.size())) return false;
    children_.erase(it);
    children_.insert(children_.begin() + index, child);
    markSceneChanged();
    return true;
}

bool Node::swapChildren(int32_t index1, int32_t index2) {
    int32_t n = static_cast<int32_t>(children_.size());
    if (index1 < 0 || index2 < 0 || index1 >= n || index2 >= n) return false;
    std::swap(children_[index1], children_[index2]);
    markSceneChanged();
    return true;
}

void Node::placementChanged() {
    fromParentKnown_ = false;
    if (parent_) parent_->boundsChanged();
    markSceneChanged();
}

void Node::setX(double x) {
    matrix_.tx = x;
    placementChanged();
}

void Node::setY(double y) {
    matrix_.ty = y;
    placementChanged();
}

void Node::setScaleX(double s) {
    scaleX_ = s;
    rebuildMatrix();
}

void Node::setScaleY(double s) {
    scaleY_ = s;
    rebuildMatrix();
}

void Node::setRotation(double degrees) {
    rotation_ = degrees;
    rebuildMatrix();
}

void Node::rebuildMatrix() {
    // Rebuilding from scale and rotation drops any skew that setMatrix or setScales put in.
    Affine m = Affine::scaleRotate(scaleX_, scaleY_, rotation_);
    m.tx = matrix_.tx;
    m.ty = matrix_.ty;
    matrix_ = m;
    placementChanged();
}

// An axis whose scale is 0 has lost its direction in the matrix; the rotation still gives it.
Affine Node::axes() const {
    Affine turn = Affine::scaleRotate(1, 1, rotation_);
    Affine m;
    if (scaleX_ != 0) {
        // A matrix column of (2, 0) with scaleX 2 divides to the unit direction (1, 0).
        m.a = matrix_.a / scaleX_;
        m.b = matrix_.b / scaleX_;
    } else {
        m.a = turn.a;
        m.b = turn.b;
    }
    if (scaleY_ != 0) {
        m.c = matrix_.c / scaleY_;
        m.d = matrix_.d / scaleY_;
    } else {
        m.c = turn.c;
        m.d = turn.d;
    }
    return m;
}

void Node::setScales(double scaleX, double scaleY) {
    Affine unit = axes();
    matrix_ = {unit.a * scaleX, unit.b * scaleX, unit.c * scaleY, unit.d * scaleY, matrix_.tx, matrix_.ty};
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    placementChanged();
}

// Scale and rotation are read back from a matrix as the lengths of its columns and the angle of the
// first; a mirrored matrix shows as a negative vertical scale.
void Node::setMatrix(const Affine& m) {
    matrix_ = m;
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
    // For a = 0, b = 2, c = -3, d = 0 this reads scaleX 2, scaleY 3 (determinant 6, so not
    // mirrored) and rotation 90.
    rotation_ = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) * 180.0 / M_PI;
    placementChanged();
}

Affine Node::toParent() const {
    if (!scrollRect_) return matrix_;
    // The shift is applied to points before the matrix, so a scroll position of (10, 5) moves
    // content point (10, 5) to the node's origin.
    return matrix_ * Affine::translation(-scrollRect_->x, -scrollRect_->y);
}

const Box& Node::contentBounds() const {
    if (contentBoundsKnown_) return contentBounds_;
    Box box;
    if (scrollRect_) {
        box = Box::of(*scrollRect_);
    } else {
        box = ownArea();
        if (graphics_) box.add(graphics_->knownBounds());
        if (body_) box.add(body_->knownBounds());
        for (const Node* child : children_)
            if (!child->isMask()) box.add(child->contentBounds().mapped(child->toParent()));
    }
    contentBounds_ = box;
    contentBoundsKnown_ = true;
    return contentBounds_;
}

// Stopping at a node whose extent is not kept is enough: an extent that includes a child's is only
// ever worked out after the child's own.
void Node::boundsChanged() {
    for (Node* n = this; n && n->contentBoundsKnown_; n = n->parent_)
        n->contentBoundsKnown_ = false;
}

bool Node::fromParent(Point inParent, Point& inNode) const {
    if (!fromParentKnown_) {
        // The inverse is worked out on first use after a placement change and then kept; it is
        // empty when the matrix cannot be inverted.
        fromParent_ = toParent().inverse();
        fromParentKnown_ = true;
    }
    if (!fromParent_) return false;
    inNode = fromParent_->apply(inParent.x, inParent.y);
    return true;
}

void Node::setAlpha(double alpha) {
    colour_.alphaMultiplier = alpha;
    markSceneChanged();
}

void Node::setColorTransform(const ColorTransform& c) {
    colour_ = c;
    markSceneChanged();
}

void Node::setVisible(bool v) {
    visible_ = v;
    markSceneChanged();
}

void Node::setBlendMode(int32_t mode) {
    blendMode_ = mode;
    markSceneChanged();
}

void Node::setBackground(int32_t rgb) {
    // An rgb of 0 sets no background. Any other value keeps its low 24 bits and sets bit 24 as the
    // flag.
    background_ = rgb == 0 ? 0 : (0x1000000 | (rgb & 0xFFFFFF));
    markSceneChanged();
}

void Node::setScrollRect(std::optional<Rect> r) {
    scrollRect_ = r;
    boundsChanged();
    placementChanged();
}

void Node::setMask(Node* mask) {
    if (mask == this) mask = nullptr;
    // A node that serves as a mask leaves its parent's extent, and one that stops serving returns to it.
    for (Node* affected : {mask, mask_})
        if (affected && affected->parent_) affected->parent_->boundsChanged();
    // The new mask is retained before the old one is released, so setting the same mask again
    // never drops its last reference.
    if (mask) {
        mask->retain();
        ++mask->maskUsers_;
    }
    if (mask_) {
        --mask_->maskUsers_;
        mask_->release();
    }
    mask_ = mask;
    markSceneChanged();
}

void Node::setGraphics(std::unique_ptr<NodeContent> content) {
    graphics_ = std::move(content);
    if (graphics_) graphics_->owner_ = this;
    // New content changes the node's extent, so the kept extents up the tree are cleared.
    boundsChanged();
    markSceneChanged();
}

void Node::setBody(std::unique_ptr<NodeContent> content) {
    body_ = std::move(content);
    if (body_) body_->owner_ = this;
    boundsChanged();
    markSceneChanged();
}

} // namespace diz::nodes
