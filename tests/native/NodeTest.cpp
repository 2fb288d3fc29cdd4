/*
 * Tests for the native display node tree. They cover child lists that refuse cycles and bad
 * indexes, nodes that stay alive while a handle or a parent holds them, and scale and rotation
 * read back from matrices. They also cover bounds that take in content and children unless a
 * scroll rectangle replaces them, kept extents that follow changes below, and stages that fall
 * back to a default size. Every test releases each node it took from held(...).
 */
#include "NativeFixtures.h"
#include "nodes/Geometry.h"
#include "nodes/StageNode.h"
#include <gtest/gtest.h>

namespace {

using namespace native_testing;
using diz::nodes::Rect;

TEST(Nodes, RefuseCyclesAndIndexesOutsideTheList) {
    Node* a = held(new Node(Node::Kind::Container));
    Node* b = held(new Node(Node::Kind::Container));
    EXPECT_TRUE(a->addChild(b));
    // b is already a's child, so adding a under b would close a cycle; adding a to itself is the
    // shortest cycle.
    EXPECT_FALSE(b->addChild(a));
    EXPECT_FALSE(a->addChild(a));
    // With exactly one child the only valid index is 0, so 1 and -1 fall outside, and the size
    // check confirms that nothing was changed.
    EXPECT_FALSE(a->removeChildAt(1));
    EXPECT_FALSE(a->swapChildren(0, -1));
    EXPECT_FALSE(a->setChildIndex(b, 1));
    EXPECT_EQ(a->children().size(), 1u);
    EXPECT_NE(a->id(), b->id());
    a->release();
    b->release();
}

TEST(Nodes, LiveWhileAHandleOrAParentHoldsThem) {
    bool destroyed = false;
    Node* parent = held(new Node(Node::Kind::Container));
    Node* child = held(new Node(Node::Kind::Object));
    // SolidContent gets the address of destroyed, so the flag shows when the child's graphics go.
    child->setGraphics(std::make_unique<SolidContent>(1, 1, 0, false, &destroyed));
    parent->addChild(child);
    // From here on only the parent's hold keeps the child, and its graphics, alive.
    child->release();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(child->parent(), parent);
    parent->release();
    EXPECT_TRUE(destroyed);
}

TEST(Nodes, KeepScaleAndRotationAsSetAndReadThemBackFromMatrices) {
    Node* n = held(new Node(Node::Kind::Object));
    n->setRotation(450);
    EXPECT_EQ(n->rotation(), 450);
    // The matrix uses 450 degrees as a quarter turn, so cos gives a = 0 and sin gives b = 1, while
    // rotation() still answers the 450 that was set.
    EXPECT_EQ(n->matrix().a, 0);
    EXPECT_EQ(n->matrix().b, 1);
    n->setMatrix({0, -2, 3, 0, 4, 5});
    // The expected values are the length of (a, b) = (0, -2) for scaleX, the length of (c, d) =
    // (3, 0) for scaleY, and the angle of (a, b), which is -90, for rotation.
    EXPECT_DOUBLE_EQ(n->scaleX(), 2);
    EXPECT_DOUBLE_EQ(n->scaleY(), 3);
    EXPECT_DOUBLE_EQ(n->rotation(), -90);
    EXPECT_EQ(n->x(), 4);
    n->setMatrix({-1, 0, 0, 1, 0, 0});
    // A mirror with determinant -1 is expected to carry its sign on scaleY.
    EXPECT_DOUBLE_EQ(n->scaleY(), -1);
    n->release();
}

TEST(Nodes, BoundsGatherContentAndChildrenUnlessAScrollRectangleDecides) {
    Node* parent = held(new Node(Node::Kind::Container));
    parent->setGraphics(std::make_unique<SolidContent>(10, 10, 0));
    Node* child = solid(10, 10, 0, 30, 5);
    child->setScaleX(2);
    parent->addChild(child);
    Rect r = diz::nodes::contentBounds(*parent).rect();
    // The parent's own 10 by 10 joins the child at (30, 5), which scaleX 2 makes 20 wide, so the
    // union spans 0..50 by 0..15.
    EXPECT_EQ(r.width, 50);
    EXPECT_EQ(r.height, 15);
    parent->setX(100);
    parent->setScaleY(-1);
    Rect inParent = diz::nodes::boundsInParent(*parent).rect();
    EXPECT_EQ(inParent.x, 100);
    // scaleY -1 flips 0..15 to -15..0, and x 100 moves the left edge.
    EXPECT_EQ(inParent.y, -15);
    diz::nodes::setWidth(*parent, 25);
    // Setting the width to 25 when the bounds are 50 wide gives scaleX 0.5.
    EXPECT_EQ(parent->scaleX(), 0.5);
    parent->setScrollRect(Rect{5, 5, 7, 8});
    // Once a scroll rectangle is set, its 7 by 8 replaces the gathered extents.
    EXPECT_EQ(diz::nodes::contentBounds(*parent).width(), 7);
    parent->release();
    child->release();
}

// Extents are kept between changes, so every change below a node must reach it.
TEST(Nodes, KeptExtentsFollowEveryChangeBelow) {
    Node* top = held(new Node(Node::Kind::Container));
    Node* middle = held(new Node(Node::Kind::Container));
    top->addChild(middle);
    Node* leaf = solid(10, 10, 0);
    middle->addChild(leaf);
    auto right = [&] { return diz::nodes::contentBounds(*top).right(); };
    EXPECT_EQ(right(), 10);
    leaf->setX(5);
    EXPECT_EQ(right(), 15);
    leaf->setGraphics(std::make_unique<SolidContent>(20, 10, 0));
    EXPECT_EQ(right(), 25);
    Node* mask = solid(100, 10, 0);
    middle->addChild(mask);
    // The 100-wide sibling widens middle, and through it top.
    EXPECT_EQ(right(), 100);
    leaf->setMask(mask);
    // As leaf's mask, the same node no longer adds its own extent, so only leaf's 5..25 remains.
    EXPECT_EQ(right(), 25);
    leaf->setMask(nullptr);
    EXPECT_EQ(right(), 100);
    // This removes the mask, which was added second, before the scroll rectangle is checked.
    middle->removeChildAt(1);
    middle->setScrollRect(Rect{0, 0, 7, 7});
    EXPECT_EQ(right(), 7);
    middle->setScrollRect(std::nullopt);
    EXPECT_EQ(right(), 25);
    for (Node* n : {top, middle, leaf, mask}) n->release();
}

TEST(Nodes, StagesOfNoSizeAreTheDefaultSizeAndCoverTheirArea) {
    auto* stage = static_cast<diz::nodes::StageNode*>(held(new diz::nodes::StageNode(0, 0)));
    // A zero size falls back to 1024 by 768, and the bounds and the cairo frame both use it.
    EXPECT_EQ(stage->stageWidth(), 1024);
    EXPECT_EQ(stage->stageHeight(), 768);
    EXPECT_EQ(diz::nodes::contentBounds(*stage).width(), 1024);
    EXPECT_EQ(cairo_image_surface_get_width(stage->frame()), 1024);
    stage->resize(300, 200);
    // resize() rebuilds the frame at the new size.
    EXPECT_EQ(cairo_image_surface_get_height(stage->frame()), 200);
    stage->release();
}

} // namespace
