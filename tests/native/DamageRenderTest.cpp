// Frames drawn only where something changed must be exactly the frames a full redraw gives.
#include "NativeFixtures.h"
#include "bitmap/Surface.h"
#include "display/StageRender.h"
#include "gfx/Paint.h"
#include "gfx/VectorContent.h"
#include "native/NativeTesting.h"
#include "nodes/Geometry.h"
#include "nodes/NodeHandle.h"
#include <bit>
#include <cstring>
#include <functional>

namespace {

using namespace native_testing;
using diz::nodes::PixelRect;
using diz::nodes::StageNode;

// Reinterprets the library's raw value as a runtime value with the same bits, and rawOf does the
// reverse; std::bit_cast refuses to compile unless both types have the same size.
dz::Value valueOf(dz_value v) {
    return std::bit_cast<dz::Value>(v);
}
dz_value rawOf(const dz::Value& v) {
    return std::bit_cast<dz_value>(v);
}

// A stage with a bit of everything the renderer draws, drawn once before each change.
struct Scene {
    // Members are initialised in declaration order, so field is created before text reads its node
    // from it.
    StageNode* stage = new StageNode(400, 340);
    Node* a = solid(20, 20, 0xFF0000, 105, 105);
    Node* b = solid(16, 16, 0x00FF00, 115, 110, true);
    Node* group = held(new Node(Node::Kind::Container));
    Node* nested = held(new Node(Node::Kind::Container));
    Node* masked = solid(20, 20, 0xFF00FF, 170, 145);
    // A round mask placed inside the 20 by 20 square of masked, which starts at 170, 145.
    Node* mask = solid(12, 12, 0, 174, 149, true);
    Node* scroller = held(new Node(Node::Kind::Container));
    Node* bitmapNode = held(new Node(Node::Kind::Object));
    // extra is shifted with the others but never added to the stage here, so the "add" change and
    // the frame test can add it later.
    Node* extra = solid(9, 9, 0x804020, 150, 160);
    // Under everything, smoothed, scaled and turned, so partial redraws cut through filtered pixels.
    Node* backdrop = held(new Node(Node::Kind::Object));
    dz::Value backdropPicture = surface(8, 8);
    dz::Value picture = surface(16, 16, 0xFF808000);
    dz::Value field = call("diz_text_field_create", {});
    Node* text = diz::nodes::nodeFrom(rawOf(field));

    Scene() {
        stage->retain();
        stage->setBackground(0x336699);
        // Each of the 64 backdrop pixels gets alpha byte 0x80 and a colour that differs from its
        // neighbours, so smoothed sampling gives values that depend on exactly which pixels are
        // read.
        for (int32_t i = 0; i < 64; ++i)
            setPixel(backdropPicture, i % 8, i / 8, 0x80000000u | uint32_t(i * 0x040C1D));
        auto backdropDrawing = std::make_unique<diz::gfx::VectorContent>();
        backdropDrawing->beginFill(
            diz::gfx::bitmapPaint(*diz::bitmap::surfaceFrom(rawOf(backdropPicture)), {}, true, true));
        backdropDrawing->addRect(0, 0, 40, 30);
        backdropDrawing->endFill();
        backdrop->setGraphics(std::move(backdropDrawing));
        backdrop->setScaleX(9.3);
        backdrop->setScaleY(9.7);
        backdrop->setRotation(17);
        backdrop->setX(12.5);
        stage->addChild(backdrop);
        // The stage children end up in the order backdrop, a, b and so on, so index 1 is a and
        // index 2 is b; the "remove" and "swap" changes depend on this order.
        for (Node* n : {a, b, group, masked, mask, scroller, bitmapNode, text})
            stage->addChild(n);
        group->setX(140);
        group->setY(100);
        group->addChild(solid(10, 10, 0x0000FF));
        group->addChild(nested);
        nested->setX(12);
        nested->addChild(solid(8, 8, 0xFFFF00));
        masked->setMask(mask);
        scroller->setX(120);
        scroller->setY(150);
        // The 20 by 20 scroll rect shows all of the first 15 by 15 child but only a 5 by 5 corner
        // of the second one at 15, 15.
        scroller->setScrollRect(diz::nodes::Rect{0, 0, 20, 20});
        scroller->addChild(solid(15, 15, 0x00FFFF));
        scroller->addChild(solid(15, 15, 0xFF8000, 15, 15));
        auto drawing = std::make_unique<diz::gfx::VectorContent>();
        drawing->beginFill(
            diz::gfx::bitmapPaint(*diz::bitmap::surfaceFrom(rawOf(picture)), {}, false, false));
        drawing->addRect(0, 0, 16, 16);
        drawing->endFill();
        bitmapNode->setGraphics(std::move(drawing));
        bitmapNode->setX(120);
        bitmapNode->setY(85);
        text->setX(100);
        text->setY(130);
        call("diz_text_field_set_text", {field, "Ab"});
        // Across the lines where the frame's drawing tiles meet.
        for (Node* n : {a, b, group, masked, mask, scroller, bitmapNode, text, extra}) {
            // For example, a moves from 105, 105 to 245, 245.
            n->setX(n->x() + 140);
            n->setY(n->y() + 140);
        }
        // Draws the first frame, which covers the whole stage, so each change starts from a frame
        // with no damage pending.
        diz::display::renderStage(*stage);
    }
    ~Scene() {
        // text is not in this list because it was never taken with held; it comes from the field
        // value.
        for (Node* n : {a, b, group, nested, masked, mask, scroller, bitmapNode, extra, backdrop})
            n->release();
        stage->release();
    }

    // The frame a full redraw of the same scene gives, pixel for pixel, or where it differs.
    ::testing::AssertionResult matchesFullRedraw() {
        // frame is the image the stage keeps between partial redraws. full is a new image of the
        // same size that renderWholeStage draws from scratch.
        cairo_surface_t* frame = stage->frame();
        int w = cairo_image_surface_get_width(frame), h = cairo_image_surface_get_height(frame);
        cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        diz::display::renderWholeStage(*stage, full);
        cairo_surface_flush(frame);
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        // The loops stop at the first mismatch, because result turns false, so only the first
        // differing pixel is reported.
        for (int y = 0; y < h && result; ++y)
            for (int x = 0; x < w && result; ++x)
                if (pixelAt(frame, x, y) != pixelAt(full, x, y))
                    result = ::testing::AssertionFailure()
                             << "differs at " << x << ", " << y << ": " << std::hex << pixelAt(frame, x, y)
                             << " instead of " << pixelAt(full, x, y);
        // The comparison image belongs to this method and is destroyed before returning, on
        // success and failure alike.
        cairo_surface_destroy(full);
        return result;
    }
};

bool drawnOnStage(const Scene& s, const Node* n) {
    // A node has a place on screen only if the stage contains it, it is visible itself and it is
    // not used as a mask; any other node counts as an empty box, which needs no redraw.
    return n && s.stage->isAncestorOf(n) && n->visible() && !n->isMask();
}

// Every stage pixel of the extent lies in one of the rectangles.
bool covered(const diz::nodes::Box& box, const std::vector<PixelRect>& damage, const PixelRect& stage) {
    // Uses the same outward rounding and margin as the damage code, so a rectangle that covers
    // exactly the touched pixels passes.
    PixelRect pixels = diz::nodes::pixelsTouched(box, stage);
    for (int y = pixels.y; y < pixels.bottom(); ++y)
        for (int x = pixels.x; x < pixels.right(); ++x)
            if (std::none_of(damage.begin(), damage.end(), [&](const PixelRect& r) {
                    return x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
                }))
                return false;
    return true;
}

struct Change {
    const char* name;
    // The node whose old and new places must be redrawn.
    std::function<Node*(Scene&)> watched;
    std::function<void(Scene&)> apply;
    bool wholeStage = false;
};

// Only the changes marked true must damage the whole stage as one rectangle; every other change
// must produce damage smaller than that.
const Change changes[] = {
    {"move", [](Scene& s) { return s.a; }, [](Scene& s) { s.a->setX(s.a->x() + 28); }},
    {"rotate", [](Scene& s) { return s.a; }, [](Scene& s) { s.a->setRotation(30); }},
    {"alpha", [](Scene& s) { return s.b; }, [](Scene& s) { s.b->setAlpha(0.4); }},
    {"hide", [](Scene& s) { return s.a; }, [](Scene& s) { s.a->setVisible(false); }},
    {"add", [](Scene& s) { return s.extra; }, [](Scene& s) { s.stage->addChild(s.extra); }},
    {"remove", [](Scene& s) { return s.b; }, [](Scene& s) { s.stage->removeChildAt(2); }},
    {"reorder", [](Scene& s) { return s.a; }, [](Scene& s) { s.stage->setChildIndex(s.a, 2); }},
    {"swap", [](Scene& s) { return s.b; }, [](Scene& s) { s.stage->swapChildren(1, 2); }},
    {"bitmap pixel", [](Scene& s) { return s.bitmapNode; },
     [](Scene& s) { setPixel(s.picture, 3, 4, 0xFF00FF00); }},
    {"bitmap fill", [](Scene& s) { return s.bitmapNode; },
     [](Scene& s) {
         // The fill area is passed as a plain record with x, y, width and height fields.
         call("diz_bitmap_data_fill", {s.picture, rect(2, 2, 5, 5), 0x0000FF, 0xFF});
     }},
    {"draw into bitmap", [](Scene& s) { return s.bitmapNode; },
     [](Scene& s) {
         Node* n = solid(6, 6, 0xFFFFFF);
         // -1 binds the primitive that takes a variable argument count. The temporary node is
         // drawn into picture, so the node showing picture must be redrawn.
         call("diz_display_object_draw_to_surface", {valueOf(diz::nodes::makeNodeHandle(n)), s.picture}, -1);
         n->release();
     }},
    {"text", [](Scene& s) { return s.text; },
     [](Scene& s) {
         call("diz_text_field_set_text", {s.field, "Xyz"});
     }},
    {"mask move", [](Scene& s) { return s.masked; }, [](Scene& s) { s.mask->setX(s.mask->x() + 6); }},
    {"mask removed", [](Scene& s) { return s.masked; }, [](Scene& s) { s.masked->setMask(nullptr); }},
    {"scroll rect", [](Scene& s) { return s.scroller; },
     [](Scene& s) {
         s.scroller->setScrollRect(diz::nodes::Rect{6, 6, 20, 20});
     }},
    {"nested container move", [](Scene& s) { return s.nested; }, [](Scene& s) { s.nested->setY(14); }},
    {"colour transform", [](Scene& s) { return s.group; },
     [](Scene& s) {
         diz::nodes::ColorTransform c;
         c.redMultiplier = 0.5;
         c.greenOffset = 90;
         s.group->setColorTransform(c);
     }},
    {"stage background", [](Scene& s) { return s.stage; }, [](Scene& s) { s.stage->setBackground(0x102030); },
     true},
    {"stage resize", [](Scene& s) { return s.stage; }, [](Scene& s) { s.stage->resize(380, 420); }, true},
};

TEST(DamageRender, RedrawsExactlyWhatAFullRedrawWouldGive) {
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A new scene for each change, so earlier changes and their damage do not affect the next
        // one.
        Scene s;
        EXPECT_TRUE(s.matchesFullRedraw());
        Node* watched = change.watched(s);
        // The old place is measured before the change, because after removing, hiding or moving
        // the node it can no longer be found.
        diz::nodes::Box before =
            drawnOnStage(s, watched) ? diz::nodes::globalBounds(*watched) : diz::nodes::Box();
        change.apply(s);
        // The watched node is asked for again after the change, so its new place is measured.
        watched = change.watched(s);
        diz::nodes::Box after =
            drawnOnStage(s, watched) ? diz::nodes::globalBounds(*watched) : diz::nodes::Box();

        std::vector<PixelRect> damage = diz::display::renderStage(*s.stage);
        // The damage returned must match the damage the stage records for its last frame.
        EXPECT_EQ(damage, diz::display::lastDamage(*s.stage));
        PixelRect whole{0, 0, s.stage->stageWidth(), s.stage->stageHeight()};
        EXPECT_FALSE(damage.empty());
        EXPECT_TRUE(covered(before, damage, whole));
        EXPECT_TRUE(covered(after, damage, whole));
        // Damage equals the single whole-stage rectangle exactly when the change is marked
        // wholeStage.
        EXPECT_EQ(damage == std::vector<PixelRect>{whole}, change.wholeStage);
        EXPECT_TRUE(s.matchesFullRedraw());

        // A second frame with nothing changed must draw nothing and still match a full redraw.
        EXPECT_TRUE(diz::display::renderStage(*s.stage).empty()) << "nothing changed since";
        EXPECT_TRUE(s.matchesFullRedraw());
    }
}

// A frame without changes leaves the image untouched, whatever was asked of the scene meanwhile, and
// a change far from the top left corner leaves it untouched too.
TEST(DamageRender, FramesDrawNothingAwayFromTheirChanges) {
    Scene s;
    cairo_surface_t* frame = s.stage->frame();
    cairo_surface_flush(frame);
    // Writes a marker straight into the top-left pixel; mark_dirty tells cairo the data changed
    // outside its drawing calls.
    auto* marker = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(frame));
    *marker = 0xFF123456;
    cairo_surface_mark_dirty(frame);
    // Both of these calls only read the scene, so the frame after them must find no damage.
    diz::nodes::globalBounds(*s.nested);
    pixel(s.picture, 1, 1);
    EXPECT_TRUE(diz::display::renderStage(*s.stage).empty());
    cairo_surface_flush(frame);
    EXPECT_EQ(*marker, 0xFF123456u);

    // extra lands at 290, 300, far from the marker at 0, 0, so the partial redraw must leave the
    // marker as it was.
    s.stage->addChild(s.extra);
    EXPECT_FALSE(diz::display::renderStage(*s.stage).empty());
    cairo_surface_flush(frame);
    EXPECT_EQ(*marker, 0xFF123456u);
}

// Pixels written to a bitmap nothing on the stage shows redraw nothing.
TEST(DamageRender, PixelsNoNodeShowsDamageNothing) {
    Scene s;
    // This surface is not shown by any node, so writing to it must cause no damage.
    dz::Value elsewhere = surface(4, 4);
    setPixel(elsewhere, 1, 1, 0xFFFFFFFF);
    EXPECT_TRUE(diz::display::renderStage(*s.stage).empty());
}

TEST(DamageRender, TheFirstFrameIsDrawnWhole) {
    auto* stage = new StageNode(30, 20);
    stage->retain();
    // A new stage has no earlier frame, so its first render damages all 30 by 20 pixels.
    EXPECT_EQ(diz::display::renderStage(*stage), (std::vector<PixelRect>{{0, 0, 30, 20}}));
    stage->release();
}

// A small move redraws a small part, not the stage.
TEST(DamageRender, AMoveRedrawsAroundTheOldAndNewPlacesOnly) {
    Scene s;
    s.a->setX(s.a->x() + 2);
    auto damage = diz::display::renderStage(*s.stage);
    ASSERT_EQ(damage.size(), 1u);
    // Worked example: a spans 245 to 265 across; moving it 2 pixels gives 247 to 267, and the
    // union from 245 to 267 widened by one pixel on each side is 244 to 268, width 24. Down the
    // stage, 245 to 265 becomes 244 to 266, height 22.
    EXPECT_EQ(damage[0], (PixelRect{244, 244, 24, 22}));
}

} // namespace
