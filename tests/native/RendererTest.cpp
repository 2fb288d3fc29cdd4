/*
 * Renderer tests that draw node trees into a 64 by 64 ARGB32 cairo surface and read single pixels
 * back as 0xAARRGGBB. The Rendering fixture owns the target and a root container, and add() hands
 * each child's hold over to root, so the fixture's destructor frees the whole tree. A last test
 * checks the pixel colour transform on premultiplied pixels.
 */
#include "display/Renderer.h"
#include "NativeFixtures.h"
#include "bitmap/PixelColorTransform.h"
#include "display/BlendMode.h"
#include <gtest/gtest.h>

namespace {

using namespace native_testing;
using diz::display::Renderer;

struct Rendering : testing::Test {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    Node* root = held(new Node(Node::Kind::Container));
    // Releasing root frees every node added through add(); the surface is destroyed after the
    // tree.
    ~Rendering() override {
        root->release();
        cairo_surface_destroy(target);
    }
    // A fresh cairo context is made for each render, and its status is checked before it is
    // destroyed. The target is not cleared between renders.
    uint32_t renderAndRead(int x, int y) {
        cairo_t* cr = cairo_create(target);
        Renderer(cr).renderScene(*root);
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
        cairo_destroy(cr);
        return pixelAt(target, x, y);
    }
    // Root's hold keeps the child alive after the test's handle is released, so the returned
    // pointer stays valid as long as root holds the child.
    Node* add(Node* child) {
        root->addChild(child);
        child->release();
        return child;
    }
};

TEST_F(Rendering, DrawsGraphicsThenBodyThenChildren) {
    Node* n = add(held(new Node(Node::Kind::Text)));
    n->setGraphics(std::make_unique<SolidContent>(30, 30, 0xFF0000));
    n->setBody(std::make_unique<SolidContent>(20, 20, 0x00FF00));
    n->addChild(solid(10, 10, 0x0000FF));
    // n now holds the child, so the hold that solid() returned is dropped.
    n->children()[0]->release();
    // The layers are drawn in order with the later ones on top: the blue child covers 0..10, the
    // green body 10..20 and the red graphics 20..30.
    EXPECT_EQ(renderAndRead(5, 5), 0xFF0000FFu);
    EXPECT_EQ(renderAndRead(15, 15), 0xFF00FF00u);
    EXPECT_EQ(renderAndRead(25, 25), 0xFFFF0000u);
}

// Alpha acts on the subtree as one picture: overlapping children do not show through each other.
TEST_F(Rendering, AppliesAlphaToTheSubtreeAsAWhole) {
    Node* group = add(held(new Node(Node::Kind::Container)));
    group->addChild(solid(20, 20, 0xFF0000));
    group->addChild(solid(20, 20, 0x0000FF, 10, 0));
    for (Node* c : group->children())
        c->release();
    group->setAlpha(0.5);
    // (15, 5) lies where the blue square, shifted by 10, overlaps the red one. Faded as a whole,
    // it stays pure blue at about alpha 128; if each child were faded alone, red would show
    // through.
    uint32_t overlap = renderAndRead(15, 5);
    EXPECT_NEAR(static_cast<int>(overlap >> 24), 128, 1);
    EXPECT_EQ(overlap & 0xFFFFFF, 0x0000FFu);
}

TEST_F(Rendering, BlendsWithCairoOperators) {
    add(solid(20, 20, 0xFFFF00));
    Node* top = add(solid(20, 20, 0x00FFFF));
    top->setBlendMode(diz::display::blendModeIndex("MULTIPLY"));
    // Multiplying yellow (FF, FF, 00) by cyan (00, FF, FF) gives green (00, FF, 00).
    EXPECT_EQ(renderAndRead(5, 5), 0xFF00FF00u);
    // The name is also accepted with its "BlendMode." prefix, and ERASE clears the pixel fully.
    top->setBlendMode(diz::display::blendModeIndex("BlendMode.ERASE"));
    EXPECT_EQ(renderAndRead(5, 5), 0u);
}

TEST_F(Rendering, PassesOverObjectsThatCannotBeDrawn) {
    Node* flat = add(solid(20, 20, 0xFF0000));
    flat->setScaleX(0);
    Node* clear = add(solid(20, 20, 0x00FF00));
    clear->setAlpha(0);
    // A zero scale and a zero alpha both leave the node undrawn, so nothing reaches the pixel.
    EXPECT_EQ(renderAndRead(5, 5), 0u);
}

TEST_F(Rendering, DrawsANodeIntoAPlacementOfItsOwnChoosing) {
    Node* n = add(solid(10, 10, 0xFF0000, 40, 40));
    n->setVisible(false);
    cairo_t* cr = cairo_create(target);
    Renderer::Placement placement;
    placement.matrix = diz::nodes::Affine::translation(2, 2);
    placement.colour.redMultiplier = 0;
    placement.colour.greenOffset = 255;
    // The placement replaces the node's own position and draws it even though it is hidden; red
    // multiplier 0 plus green offset 255 turns red into green.
    Renderer(cr).renderPlaced(*n, placement);
    cairo_destroy(cr);
    EXPECT_EQ(pixelAt(target, 5, 5), 0xFF00FF00u);
    // Nothing appears at the node's own position at (40, 40).
    EXPECT_EQ(pixelAt(target, 45, 45), 0u);
}

TEST(PixelColorTransform, WorksOnStraightColoursOfPremultipliedPixels) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
    cairo_paint(cr);
    cairo_destroy(cr);
    diz::nodes::ColorTransform t;
    t.greenOffset = 255;
    t.alphaMultiplier = 2;
    diz::bitmap::applyColorTransform(s, t);
    // The half-alpha red is stored premultiplied as (0x80, 0x80, 0, 0). Working on the straight
    // colour, red stays 255, green becomes 0 + 255 and alpha 0.5 × 2 becomes 1, which gives opaque
    // yellow. Working on the premultiplied values would leave red at 0x80.
    EXPECT_EQ(pixelAt(s, 0, 0), 0xFFFFFF00u);
    cairo_surface_destroy(s);
}

} // namespace
