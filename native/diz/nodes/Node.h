#pragma once
// The native scene graph.
//
// A Node is one object of the display list: a plain object, a container, the stage or a text field
// (Kind). The program's display objects hold a handle to their node and mirror every change of their
// child lists here, so a node's children are the same objects in the same order as the program's list.
// Ids are unique for the run and never reused; the name lives on the node.
//
// Geometry: the node's matrix maps its own space into its parent's; x and y are the matrix's
// translation, while scale and rotation (degrees) are kept as set and rebuilt into the matrix. A scroll
// rectangle clips the node to (0, 0, width, height) and shifts its content by (-x, -y), so "node space"
// (where content and children live) is the matrix followed by that shift. The alpha is the colour
// transform's alpha multiplier, so the two never disagree.
//
// Extension points, for the areas that fill nodes with something to show:
// - graphics(): the node's vector drawing, a NodeContent that the drawing area creates on first use
//   (the graphics handle names the node itself, so that area finds its content through it);
// - body(): content that belongs to the node's kind, such as a text field's text, drawn after the
//   graphics and before the children; a text-field node is made with Kind::Text;
// - bitmap surfaces (bitmap/Surface.h) are what bitmap fills and drawing into bitmaps use.
// Both contents draw, measure and hit-test in node space and count towards bounds and hit tests.
//
// Lifetime: nodes are reference-counted. Each handle the program holds, a parent's child list and a
// masked node each keep one reference; the last release deletes the node and releases its children.
#include "core/PlainMemory.h"
#include "nodes/Affine.h"
#include "nodes/Box.h"
#include "nodes/ColorTransform.h"
#include "nodes/NodeContent.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace diz::nodes {

class Node : public core::PlainMemory {
public:
    enum class Kind { Object, Container, Stage, Text };

    explicit Node(Kind kind);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    void retain() { ++references_; }
    void release();

    Kind kind() const { return kind_; }
    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Tree. Every change keeps parent links and references right; a change that would make a cycle or
    // names an index outside the list is refused and answers false.
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    bool addChild(Node* child);
    bool removeChildAt(int32_t index);
    bool setChildIndex(Node* child, int32_t index);
    bool swapChildren(int32_t index1, int32_t index2);
    bool isAncestorOf(const Node* node) const;

    // Placement.
    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    void setX(double x);
    void setY(double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    void setScaleX(double s);
    void setScaleY(double s);
    // The matrix's linear part with both scales taken out: the directions of the node's own axes.
    Affine axes() const;
    // New scales along the node's own axes; the axes keep their directions, so a skew survives.
    void setScales(double scaleX, double scaleY);
    void setRotation(double degrees);
    const Affine& matrix() const { return matrix_; }
    void setMatrix(const Affine& m);
    // Node space to parent space: the matrix, then the scroll shift.
    Affine toParent() const;
    // A point of the parent's space in node space; false when the node is squeezed to nothing.
    bool fromParent(Point inParent, Point& inNode) const;

    // Extent of the node's content, own area and children in node space (the scroll rectangle when
    // set), kept until something inside it changes.
    const Box& contentBounds() const;
    // Forgets the kept extent of this node and of the ancestors whose extents include it.
    void boundsChanged();

    // Appearance.
    double alpha() const { return colour_.alphaMultiplier; }
    void setAlpha(double alpha);
    const ColorTransform& colorTransform() const { return colour_; }
    void setColorTransform(const ColorTransform& c);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    int32_t blendMode() const { return blendMode_; }
    void setBlendMode(int32_t mode);
    // 0x1000000 | rgb when a background is set, 0 otherwise.
    int32_t background() const { return background_; }
    void setBackground(int32_t rgb);
    const std::optional<Rect>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rect> r);
    Node* mask() const { return mask_; }
    void setMask(Node* mask);
    bool isMask() const { return maskUsers_ > 0; }
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

    // Input.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool needsSoftKeyboard() const { return needsSoftKeyboard_; }
    void setNeedsSoftKeyboard(bool v) { needsSoftKeyboard_ = v; }
    bool movesForSoftKeyboard() const { return movesForSoftKeyboard_; }
    void setMovesForSoftKeyboard(bool v) { movesForSoftKeyboard_ = v; }

    // Content (see the extension points above).
    NodeContent* graphics() const { return graphics_.get(); }
    void setGraphics(std::unique_ptr<NodeContent> content);
    NodeContent* body() const { return body_.get(); }
    void setBody(std::unique_ptr<NodeContent> content);

    // The area the node always covers besides its content and children (the stage's own area).
    virtual Box ownArea() const { return Box(); }

    // Advanced by every change to how the node itself is drawn or where it stands (not by changes
    // inside its children), so a frame redraws only what changed.
    uint64_t revision() const { return revision_; }
    void changed();

private:
    void detachChild(Node* child);
    void rebuildMatrix();
    void placementChanged();

    Kind kind_;
    int32_t id_;
    int32_t references_ = 0;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;

    Affine matrix_;
    double scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    // The inverse of toParent(), kept because every hit test maps points through it.
    mutable std::optional<Affine> fromParent_;
    mutable bool fromParentKnown_ = false;
    mutable Box contentBounds_;
    mutable bool contentBoundsKnown_ = false;
    ColorTransform colour_;
    bool visible_ = true;
    int32_t blendMode_ = 0;
    int32_t background_ = 0;
    std::optional<Rect> scrollRect_;
    Node* mask_ = nullptr;
    int32_t maskUsers_ = 0;
    bool cacheAsBitmap_ = false;

    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool needsSoftKeyboard_ = false;
    bool movesForSoftKeyboard_ = false;

    std::unique_ptr<NodeContent> graphics_;
    std::unique_ptr<NodeContent> body_;
    uint64_t revision_;
};

// A counter that every visible change of any node advances, so a frame is drawn only after a change;
// node revisions are taken from it.
uint64_t sceneVersion();
void markSceneChanged();

} // namespace diz::nodes
