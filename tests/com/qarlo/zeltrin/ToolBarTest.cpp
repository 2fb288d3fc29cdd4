/*
 * Tests for ToolBar's background: setBG, removeBG and the bg field. The children() helper writes
 * the bar's child list from the bottom as one letter per child, so each case states the layering
 * it expects as a short string. Each case also counts the collection requests its steps cause, as
 * a difference from the count taken before them.
 */
#include "com/qarlo/zeltrin/ToolBar.h"
#include "GameTesting.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "diz/display/Shape.h"
#include "dizrt/Collector.h"

using namespace game_testing;
using com::qarlo::zeltrin::BitmapContainer;
using com::qarlo::zeltrin::ToolBar;

namespace {

using ToolBarTest = GameStage;

// The bar's children from the bottom, as letters: "b" a button, "L" a live background, "d" a destroyed
// one.
std::string children(ToolBar* bar) {
    std::string shown;
    for (int32_t i = 0; i < bar->dizGetNumChildren(); ++i) {
        auto* image = dynamic_cast<BitmapContainer*>(bar->getChildAt(i));
        // A child that is not a BitmapContainer counts as a button; a BitmapContainer whose bmp is
        // null counts as destroyed.
        shown += !image ? 'b' : image->bmp ? 'L' : 'd';
    }
    return shown;
}

TEST_F(ToolBarTest, BackgroundsAreReplacedAsTheScreenReplacesThem) {
    struct Case {
        const char* steps; // s: setBG, r: removeBG, b: add a button
        const char* children;
        long collections;
    };
    // For "sbs" the first background goes in ("L"), the shape goes above it ("Lb"), and the second
    // setBG leaves the first one destroyed at the bottom and adds the new one on top: "dbL", with
    // 5 requests. Cases starting with "r" show that removeBG with no background changes nothing
    // and requests no collection.
    const Case cases[] = {
        {"sb", "Lb", 0}, {"sbs", "dbL", 5}, {"sbrs", "bL", 10},
        {"r", "", 0},    {"rb", "b", 0},    {"sbrr", "b", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        auto* bar = new ToolBar();
        root->addChild(bar);
        // Counted after the bar is on the stage, so only the steps' own requests are compared.
        long before = dz::collectionRequests();
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 's') bar->setBG("assets/images/ui/score_0_6.png");
            if (*step == 'r') bar->removeBG();
            if (*step == 'b') bar->addChild(new diz::display::Shape());
        }
        EXPECT_EQ(children(bar), c.children);
        EXPECT_EQ(dz::collectionRequests() - before, c.collections);
    }
}

TEST_F(ToolBarTest, TheFieldKeepsTheRemovedBackground) {
    auto* bar = new ToolBar();
    EXPECT_TRUE(bar->getFieldByName("bg").isNull());
    bar->setBG("assets/images/ui/score_1_6.png");
    BitmapContainer* first = bar->bg;
    // The bar takes its height of 110 from the background it shows.
    EXPECT_EQ(bar->dizGetHeight(), 110);
    dz::call(bar->getFieldByName("removeBG"));
    // After removeBG the bar has no children, yet the bg field still returns the first container.
    EXPECT_EQ(bar->getFieldByName("bg").object(), first);
    EXPECT_EQ(bar->dizGetNumChildren(), 0);
}

} // namespace
