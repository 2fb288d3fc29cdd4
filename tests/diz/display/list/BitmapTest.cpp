/*
 * Checks how a Bitmap turns its data into drawing calls and stage pixels. DrawingLog swaps four
 * static Graphics primitive slots for closures that record each call and then forward it to the
 * saved primitive. It puts every slot back when it goes out of scope, and it must be created
 * before the Bitmap whose calls it should see. The last test renders through the fixture's stage
 * and reads back pixels, hit tests and the id under a point.
 */
#include "diz/display/Bitmap.h"
#include "DisplayFixture.h"
#include "diz/display/BitmapData.h"
#include "diz/display/BlendMode.h"
#include "diz/display/Graphics.h"
#include "diz/display/PixelSnapping.h"

namespace {

using namespace display_testing;
using diz::display::Bitmap;
using diz::display::BitmapData;
using diz::display::Graphics;
using diz::display::PixelSnapping;

// Records the drawing calls that bitmaps make, by primitive name, while it lives.
struct DrawingLog {
    struct Slot {
        dz::Value* slot;
        const char* name;
        dz::Value original;
    };
    std::vector<Slot> slots;
    std::vector<std::string> calls;

    DrawingLog() {
        slots = {{&Graphics::diz_gfx_clear, "clear", {}},
                 {&Graphics::diz_gfx_begin_bitmap_fill, "beginBitmapFill", {}},
                 {&Graphics::diz_gfx_draw_rect, "drawRect", {}},
                 {&Graphics::diz_gfx_end_fill, "endFill", {}}};
        for (auto& s : slots) {
            s.original = *s.slot;
            *s.slot = dz::Value(dz::makeClosure([this, &s](std::span<const dz::Value> args) {
                std::string call = s.name;
                for (size_t i = 1; i < args.size(); ++i)
                    call += " " + text(args[i]);
                calls.push_back(call);
                return dz::call(s.original, args);
            }));
        }
    }
    ~DrawingLog() {
        for (auto& s : slots)
            *s.slot = s.original;
    }
};

struct Bitmaps : DisplayFixture {};

TEST_F(Bitmaps, WithoutDataDrawNothing) {
    DrawingLog log;
    auto* b = new Bitmap();
    // Construction with no data clears twice and never begins a fill.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"clear", "clear"}));
    EXPECT_EQ(b->bitmapData, nullptr);
    EXPECT_FALSE(b->smoothing);
    EXPECT_EQ(b->pixelSnapping, nullptr);
    EXPECT_EQ(text(dz::Value(b)).rfind("Bitmap ", 0), 0u);
    EXPECT_EQ(b->dizGetWidth(), 0);
}

TEST_F(Bitmaps, DrawTheirDataAsOneFilledRectangleAndRedrawOnEveryAssignment) {
    auto* data =
        new BitmapData(30, 20, dz::Opt<bool>{true, true}, dz::Opt<int32_t>{true, int32_t(0xFF00FF00)});
    DrawingLog log;
    auto* b = new Bitmap(data);
    std::string handle = text(data->dizHandle);
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"clear", "clear", "beginBitmapFill " + handle + " null false false",
                                        "drawRect 0 0 30 20", "endFill"}));
    log.calls.clear();
    b->setFieldByName("smoothing", dz::Value(true));
    // A redraw after construction is four calls: one clear, then fill, rectangle and end. The last
    // fill argument now shows smoothing.
    EXPECT_EQ(log.calls.size(), 4u);
    EXPECT_EQ(log.calls[1], "beginBitmapFill " + handle + " null false true");
    // Assigning the same data again still redraws, taking the count from 4 to 8.
    b->dizSetBitmapData(data);
    EXPECT_EQ(log.calls.size(), 8u);
    // pixelSnapping is stored without a redraw.
    b->setFieldByName("pixelSnapping", dz::Value(PixelSnapping::ALWAYS));
    EXPECT_EQ(log.calls.size(), 8u);
    EXPECT_EQ(b->getFieldByName("pixelSnapping").object(), PixelSnapping::ALWAYS);
    // A value of another enum type is not kept; the field reads back as null.
    b->setFieldByName("pixelSnapping", dz::Value(diz::display::BlendMode::ADD));
    EXPECT_TRUE(b->getFieldByName("pixelSnapping").isNull());
}

TEST_F(Bitmaps, ShowTheirPixelsOnTheStageAndLeaveNothingWhenTheDataGoes) {
    auto* data =
        new BitmapData(30, 20, dz::Opt<bool>{true, true}, dz::Opt<int32_t>{true, int32_t(0xFF00FF00)});
    auto* b = new Bitmap(data, nullptr, true);
    b->dizSetX(100);
    stage->addChild(b);
    render();
    // The bitmap sits at x 100 and is 30 wide, so it covers stage x 100 to 130: 110 is inside and
    // 131 is past its edge.
    EXPECT_EQ(pixel(110, 10), 0xFF00FF00u);
    EXPECT_EQ(pixel(131, 10), 0u);
    EXPECT_EQ(b->dizGetWidth(), 30);
    EXPECT_TRUE(b->hitTestPoint(129, 19));
    EXPECT_EQ(idUnder(110, 10), b->dizID);
    b->setFieldByName("bitmapData", dz::Value());
    render();
    EXPECT_EQ(pixel(110, 10), 0u);
    EXPECT_FALSE(b->hitTestPoint(110, 10));
}

} // namespace
