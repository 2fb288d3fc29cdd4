/*
 * Tests for ScrollerObject, an icon built from a name, a config record, an index and a rotation
 * amount. The IconTap fixture places one at (200, 300), listens for its onObjectDown event and
 * records each event together with the icon's added flag as it was while the listener ran.
 * Comparing that flag with added after the tap shows whether the icon reports before it greys
 * itself. The tests cover the two layered bitmaps, the report under touch and mouse input, the
 * rule that a greyed icon reports nothing until reset, and field access by name.
 */
#include "com/qarlo/zeltrin/ScrollerObject.h"
#include "GameTesting.h"
#include "com/qarlo/utils/Custom_Event.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "diz/display/Bitmap.h"
#include "diz/display/BitmapData.h"

using namespace game_testing;
using com::qarlo::utils::Custom_Event;
using com::qarlo::zeltrin::ScrollerObject;

namespace {

// An icon at (200, 300) on the stage, with the reports it has dispatched.
struct IconTap : GameStage {
    // The same record is expected back inside each report's params, compared by its text.
    dz::Record* config = entry(dz::Value("e"));
    ScrollerObject* icon = nullptr;
    std::vector<Custom_Event*> reports;
    // One entry per report: icon->added at the moment the event reached the listener.
    std::vector<bool> greyWhenReported;

    void make() {
        // The 4 and 0 passed here come back as index and rotationAmount in the report.
        icon = new ScrollerObject("lowercase", dz::Value(config), 4, 0);
        icon->dizSetX(200);
        icon->dizSetY(300);
        root->addChild(icon);
        icon->addEventListener("onObjectDown",
                               dz::Value(dz::makeClosure([this](std::span<const dz::Value> args) {
                                   reports.push_back(dynamic_cast<Custom_Event*>(args[0].object()));
                                   // Read inside the listener, so it records the flag before the
                                   // icon's tap handling has run past the dispatch.
                                   greyWhenReported.push_back(icon->added);
                                   return dz::Value();
                               })));
    }
};

TEST_F(IconTap, ShowsItsColouredIconAboveTheGreyOne) {
    make();
    ASSERT_EQ(icon->dizGetNumChildren(), 2);
    // objectOff is child 0 and objectOn child 1, so the coloured icon covers the grey one while
    // its alpha is 1.
    EXPECT_EQ(icon->getChildAt(0), icon->objectOff);
    EXPECT_EQ(icon->getChildAt(1), icon->objectOn);
    EXPECT_EQ(icon->objectOff->bd->dizGetWidth(), 55);
    EXPECT_EQ(icon->objectOn->dizGetAlpha(), 1);
    // A differing pixel at (27, 40) shows the two bitmaps are not the same image.
    EXPECT_NE(icon->objectOn->bd->getPixel32(27, 40), icon->objectOff->bd->getPixel32(27, 40));
}

TEST_F(IconTap, ATapReportsWhereAndByWhichTouchThenGreysTheIconUntilReset) {
    struct Case {
        bool touchSupport;
        const char* touchPointID;
    };
    // With touch support the tap is touch point 3 and is reported as "3"; without it the tap is a
    // mouse press, reported as touch point 0.
    for (const Case& c : {Case{true, "3"}, Case{false, "0"}}) {
        SCOPED_TRACE(c.touchSupport);
        reports.clear();
        greyWhenReported.clear();
        {
            // The optional lives only in this block, so touch support is off only while make()
            // builds the icon; the taps come after the block has ended.
            std::optional<WithoutTouchSupport> noTouch;
            if (!c.touchSupport) noTouch.emplace();
            make();
        }
        // (230, 340) lies 30 right of and 40 below the icon's origin at (200, 300); the report
        // carries these stage coordinates, not the local ones.
        auto tap = [&] { c.touchSupport ? touchBegin(3, 230, 340, false) : mouseDown(230, 340); };
        tap();
        ASSERT_EQ(reports.size(), 1u);
        dz::ArrayBase* params = reports[0]->params;
        ASSERT_EQ(params->length(), 2);
        EXPECT_EQ(params->get(0).object(), icon);
        EXPECT_EQ(text(params->get(1)), std::string("{stageX: 230, stageY: 340, touchPointID: ") +
                                            c.touchPointID + ", config: " + text(dz::Value(config)) +
                                            ", index: 4, rotationAmount: 0}");
        EXPECT_FALSE(reports[0]->dizGetBubbles());
        // False at dispatch and true afterwards: the icon reports first and then greys itself,
        // which the alpha of 0 confirms.
        EXPECT_FALSE(greyWhenReported[0]);
        EXPECT_TRUE(icon->added);
        EXPECT_EQ(icon->objectOn->dizGetAlpha(), 0);

        // A second tap on a greyed icon adds no report; calling reset restores alpha 1, and the
        // third tap reports again.
        tap();
        EXPECT_EQ(reports.size(), 1u);
        dz::call(icon->getFieldByName("reset"));
        EXPECT_EQ(icon->objectOn->dizGetAlpha(), 1);
        tap();
        EXPECT_EQ(reports.size(), 2u);
        // Removed so that the next case's icon is the only one on the stage.
        root->removeChild(icon);
    }
}

TEST_F(IconTap, FieldsByName) {
    make();
    // The number 1 turns the bool on, and 45.5 is stored as 45, so rotationAmount holds whole
    // numbers.
    icon->setFieldByName("added", dz::Value(1));
    icon->setFieldByName("rotationAmount", dz::Value(45.5));
    EXPECT_TRUE(icon->added);
    EXPECT_EQ(icon->rotationAmount, 45);
    auto* names = new dz::StringArray();
    icon->listFieldNames(names);
    EXPECT_EQ(
        text(dz::Value(names)).rfind("[config,index,added,rotationAmount,soundChannel,sound,objectOff,", 0),
        0u);
}

} // namespace
