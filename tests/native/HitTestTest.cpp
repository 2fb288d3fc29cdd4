/*
 * Checks hit testing on small node trees: shape tests follow the drawn content while box tests use
 * the bounds, a mask limits where the masked node can be hit, and a container with mouse children
 * turned off is hit only through its visible children.
 */
#include "nodes/HitTest.h"
#include "NativeFixtures.h"
#include <gtest/gtest.h>

namespace {

using namespace native_testing;
using diz::nodes::hitTestPoint;
using diz::nodes::objectUnderPoint;

struct Hits : testing::Test {
    Node* root = held(new Node(Node::Kind::Container));
    ~Hits() override { root->release(); }
    // Gives the reference from solid or held over to the parent, so the fixture's release of root
    // is the only release the test needs.
    Node* add(Node* parent, Node* child) {
        parent->addChild(child);
        child->release();
        return child;
    }
};

TEST_F(Hits, ShapeTestsFollowWhatIsDrawnAndBoundsTestsTheBox) {
    Node* disc = add(root, solid(20, 20, 0, 0, 0, true));
    // 1, 1 lies inside the 20 by 20 box but outside the disc: it is about 12.7 from the centre at
    // 10, 10, beyond the radius of 10.
    EXPECT_TRUE(hitTestPoint(*disc, 1, 1, false));
    EXPECT_FALSE(hitTestPoint(*disc, 1, 1, true));
    EXPECT_TRUE(hitTestPoint(*disc, 10, 10, true));
    EXPECT_EQ(objectUnderPoint(*root, 1, 1), nullptr);
    EXPECT_EQ(objectUnderPoint(*root, 10, 10), disc);
}

TEST_F(Hits, MasksClipWhereInputLands) {
    Node* masked = add(root, solid(100, 100, 0));
    Node* mask = add(root, solid(10, 10, 0, 50, 50));
    masked->setMask(mask);
    // Outside the mask nothing is hit, not even the mask node itself.
    EXPECT_EQ(objectUnderPoint(*root, 5, 5), nullptr);
    EXPECT_EQ(objectUnderPoint(*root, 55, 55), masked);
}

TEST_F(Hits, InvisibleDescendantsAreNotPartOfAShape) {
    Node* holder = add(root, held(new Node(Node::Kind::Container)));
    Node* child = add(holder, solid(10, 10, 0));
    holder->setMouseChildren(false);
    EXPECT_EQ(objectUnderPoint(*root, 5, 5), holder);
    child->setVisible(false);
    EXPECT_EQ(objectUnderPoint(*root, 5, 5), nullptr);
    EXPECT_FALSE(hitTestPoint(*holder, 5, 5, true));
    EXPECT_TRUE(hitTestPoint(*holder, 5, 5, false));
}

} // namespace
