/*
 * Exercises the toolbar strip, which lays scroller icons out in pages, slides between pages with
 * the arrows and passes on the icons' reports. The Toolbar fixture builds one ScrollerObject per
 * name in a set and hands the list to addToolbarObjects with the set's page size, icon width and
 * gap. Positions are then read through the strip's objects container, while the shared strip
 * helpers tap the arrows, let a slide settle and read the arrows' alphas. Each SoundLog is made
 * just before an action, so it counts only that action's sounds.
 */
#include "com/qarlo/zeltrin/GameScroller.h"
#include "StripTesting.h"
#include "com/qarlo/utils/Custom_Event.h"
#include "com/qarlo/zeltrin/ScrollerObject.h"

using namespace game_testing;
using com::qarlo::utils::Custom_Event;
using com::qarlo::zeltrin::GameScroller;
using com::qarlo::zeltrin::ScrollerObject;

namespace {

// The two sets the game plays, with the page sizes the home screen passes.
struct Set {
    const char* dir;
    std::vector<const char*> names;
    int32_t perPage, width, gap;
};
// Twelve letters at seven per page and eight numbers at five per page both need two pages, and the
// second page is only partly filled.
const Set lowercase{"lowercase", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}, 7, 55, 63};
const Set numbers{"numbers", {"1", "2", "3", "4", "5", "6", "7", "8"}, 5, 112, 51};

struct Toolbar : StripOnStage<GameScroller> {
    dz::ValueArray* icons = nullptr;

    void layout(const Set& set) {
        icons = new dz::ValueArray();
        for (size_t k = 0; k < set.names.size(); ++k)
            icons->push(
                dz::Value(new ScrollerObject(set.dir, dz::Value(entry(dz::Value(set.names[k]))), k, 0)));
        strip->addToolbarObjects(dz::Value(icons), set.perPage, set.width, set.gap);
    }
    // holder(n) is the clip the strip wraps around icon n, so positions are read from it rather
    // than from the icon.
    DisplayObject* holder(int32_t n) { return strip->objectsContainer->getChildAt(n); }
    // Where icon n stands on the stage.
    double iconX(int32_t n) { return containerX() + holder(n)->dizGetX(); }
};

TEST_F(Toolbar, LaysOutOneIconPerPieceInPages) {
    for (const Set* set : {&lowercase, &numbers}) {
        SCOPED_TRACE(set->dir);
        strip = new GameScroller();
        show();
        layout(*set);
        int32_t count = static_cast<int32_t>(set->names.size());
        ASSERT_EQ(strip->objectsContainer->dizGetNumChildren(), count);
        // Each icon sits one width plus one gap past the one before, except that the first icon of
        // a page gets 217 in place of the gap. For lowercase, icon 7 has q = 1 and sits at 7·55 +
        // 217 + 6·63 = 980; for numbers, icon 5 sits at 5·112 + 217 + 4·51 = 981.
        auto expectedX = [&](int32_t n) {
            int32_t q = n / set->perPage;
            return n * set->width + q * 217 + (n - q) * set->gap;
        };
        for (int32_t n = 0; n < count; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(holder(n)->dizGetX(), expectedX(n));
            EXPECT_EQ(holder(n)->dizGetY(), 16);
            EXPECT_EQ(text(holder(n)->toString()).rfind("MovieClip", 0), 0u);
            EXPECT_EQ(dynamic_cast<diz::display::DisplayObjectContainer*>(holder(n))->getChildAt(0),
                      icons->get(n).object());
        }
        // startX ends one step past the last icon: for lowercase, expectedX(12) = 660 + 217 + 693
        // = 1570.
        EXPECT_EQ(strip->startX, expectedX(count));
        EXPECT_EQ(strip->hSpacing, set->gap);
        EXPECT_EQ(containerX(), 131);
        EXPECT_EQ(iconX(1) - iconX(0), set->width + set->gap);
        EXPECT_EQ(arrowAlphas(), std::pair(0.4, 1.0));
        root->removeChild(strip);
    }
}

TEST_F(Toolbar, PagesByTheArrowsWithTheButtonSoundOnlyWhenItMoves) {
    struct Case {
        const Set* set;
        int32_t firstOfPage2;
        double itsX;
    };
    // A slide moves the container by 981, to −850, so the first icon of page two lands at its
    // expectedX less 850: 980 − 850 = 130 for lowercase and 981 − 850 = 131 for numbers.
    for (const Case& c : {Case{&lowercase, 7, 130}, Case{&numbers, 5, 131}}) {
        SCOPED_TRACE(c.set->dir);
        strip = new GameScroller();
        show();
        layout(*c.set);
        SoundLog sounds;
        tapRight();
        settle();
        EXPECT_EQ(containerX(), 131 - 981);
        EXPECT_EQ(iconX(c.firstOfPage2), c.itsX);
        EXPECT_EQ(arrowAlphas(), std::pair(1.0, 0.4));
        EXPECT_EQ(sounds.played(), pageSound);

        // Both sets have only two pages, so a second right tap leaves the container where it is
        // and plays nothing.
        SoundLog quiet;
        tapRight();
        settle();
        EXPECT_EQ(containerX(), 131 - 981);
        EXPECT_TRUE(quiet.played().empty());

        SoundLog back;
        tapLeft();
        settle();
        EXPECT_EQ(containerX(), 131);
        EXPECT_EQ(arrowAlphas(), std::pair(0.4, 1.0));
        EXPECT_EQ(back.played(), pageSound);
        root->removeChild(strip);
    }
}

TEST_F(Toolbar, ArrowsAreDeafWhileAPageMoves) {
    show();
    layout(lowercase);
    tapRight();
    frameAfter(0.25);
    double midway = containerX();
    EXPECT_LT(midway, 131);
    EXPECT_GT(midway, 131 - 981);
    // The log starts after the first tap, so that tap's sound is not counted; the left and right
    // taps made during the slide move nothing and play nothing.
    SoundLog sounds;
    tapLeft();
    tapRight();
    settle();
    EXPECT_EQ(containerX(), 131 - 981);
    EXPECT_TRUE(sounds.played().empty());
}

TEST_F(Toolbar, ANewSetOfIconsShowsItsFirstPageWithTheArrowsToMatch) {
    show();
    layout(lowercase);
    tapRight();
    settle();
    ASSERT_EQ(arrowAlphas(), std::pair(1.0, 0.4));
    // removeObjects leaves the container on page two; only laying out a new set brings back the
    // first page and resets the arrows.
    strip->removeObjects();
    EXPECT_EQ(containerX(), 131 - 981);
    layout(lowercase);
    EXPECT_EQ(containerX(), 131);
    EXPECT_EQ(arrowAlphas(), std::pair(0.4, 1.0));
    SoundLog sounds;
    tapRight();
    settle();
    EXPECT_EQ(containerX(), 131 - 981);
    EXPECT_EQ(sounds.played(), pageSound);
}

TEST_F(Toolbar, PassesOnTheIconsReportsWithTheSameList) {
    show();
    layout(numbers);
    std::vector<dz::ArrayBase*> heard;
    int heardByParent = 0;
    // The strip re-dispatches the icon's onObjectDown with itself as the target and the very same
    // params array, whose first item is the icon.
    strip->addEventListener("onObjectDown", dz::Value(dz::makeClosure([&](std::span<const dz::Value> args) {
                                auto* event = static_cast<Custom_Event*>(args[0].object());
                                EXPECT_EQ(event->dizGetTarget().object(), strip);
                                heard.push_back(event->params);
                                return dz::Value();
                            })));
    // This count stays at zero, so neither the icon's event nor the strip's reaches the root clip.
    root->addEventListener("onObjectDown", dz::Value(dz::makeClosure([&](std::span<const dz::Value>) {
                               ++heardByParent;
                               return dz::Value();
                           })));
    std::vector<dz::ArrayBase*> sent;
    auto* third = static_cast<ScrollerObject*>(icons->get(2).object());
    third->addEventListener("onObjectDown", dz::Value(dz::makeClosure([&](std::span<const dz::Value> args) {
                                sent.push_back(static_cast<Custom_Event*>(args[0].object())->params);
                                return dz::Value();
                            })));
    tap(iconX(2) + 10, 56);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(heard[0], sent[0]);
    EXPECT_EQ(heard[0]->get(0).object(), third);
    EXPECT_EQ(heardByParent, 0);
}

TEST_F(Toolbar, ResetMakesEveryIconUsableAgain) {
    show();
    layout(numbers);
    for (int32_t n : {0, 3})
        static_cast<ScrollerObject*>(icons->get(n).object())->placeObject();
    // reset is reached by name and clears added on every icon in the list, whether it was placed
    // or not.
    dz::call(strip->getFieldByName("reset"), {dz::Value(icons)});
    for (int32_t n = 0; n < icons->length(); ++n)
        EXPECT_FALSE(static_cast<ScrollerObject*>(icons->get(n).object())->added) << n;
}

TEST_F(Toolbar, ListsWithoutLengthCountAsEmptyAndEntriesWithoutOperationsFail) {
    show();
    strip->objectsContainer->dizSetX(-850);
    // A record with no length counts as an empty list: the container goes back from −850 to 131
    // and gets no children, and reset on a plain number does nothing.
    strip->addToolbarObjects(dz::Value(new dz::Record()), 7, 55, 63);
    EXPECT_EQ(containerX(), 131);
    EXPECT_EQ(strip->objectsContainer->dizGetNumChildren(), 0);
    strip->reset(dz::Value(12));

    layout(numbers);
    auto* mixed = new dz::ValueArray{icons->get(0), dz::Value(7), icons->get(1)};
    static_cast<ScrollerObject*>(icons->get(0).object())->placeObject();
    static_cast<ScrollerObject*>(icons->get(1).object())->placeObject();
    // reset works through the list in order and stops at the first entry without operations: icon
    // 0 is cleared, the number 7 throws, and icon 1 stays placed.
    EXPECT_EQ(thrownBy([&] { strip->reset(dz::Value(mixed)); }), "Null Function Pointer");
    EXPECT_FALSE(static_cast<ScrollerObject*>(icons->get(0).object())->added);
    EXPECT_TRUE(static_cast<ScrollerObject*>(icons->get(1).object())->added);

    auto* unshown = new GameScroller();
    EXPECT_EQ(thrownBy([&] { unshown->addToolbarObjects(dz::Value(icons), 7, 55, 63); }),
              "addToolbarObjects : the strip is not set up");
}

} // namespace
