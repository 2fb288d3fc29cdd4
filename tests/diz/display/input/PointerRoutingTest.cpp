/*
 * Checks how pointer and touch input is hit-tested and routed through nested, scaled objects.
 * RoutingScene builds a scaled container holding two boxes, and PointerRouting combines it with
 * the test base. Most tests script mouse or touch lines and compare the logged phases, local
 * points and touch ids. Others send raw records, change visibility or mouse flags in a fresh
 * scene, or drag a sprite and read its position. A final InputStage test covers double-click
 * timing and the wheel.
 */
#include "InputFixture.h"

namespace {

using namespace input_testing;

// Inside the stage, container C at (100, 100) scaled by 2 holds A at (10, 10) and B at (40, 10), each
// 20 by 20: stage point (130, 130) is A's (5, 5), (190, 130) is B's (5, 5).
struct RoutingScene : InputScene {
    RoutingScene() {
        c = box(stage, 100, 100, 0, 0);
        // C's own fill is cleared, so only A and B can be hit inside it.
        c->dizGetGraphics()->clear();
        c->dizSetScaleX(2);
        c->dizSetScaleY(2);
        a = box(c, 10, 10, 20, 20);
        b = box(c, 40, 10, 20, 20);
    }
    Sprite *c, *a, *b;
};

struct PointerRouting : testing::Test, RoutingScene {};

TEST_F(PointerRouting, EventsReachTheHitObjectThroughEveryPhaseWithItsLocalPoint) {
    listenAll(stage, "stage", {"mouseDown", "touchBegin"});
    listenAll(c, "C", {"mouseDown", "touchBegin"});
    listenAll(a, "A", {"mouseDown", "touchBegin"});
    script("mouse down 130 130");
    // The scripted touch id 9 arrives as touchPointID 0. Every listener, the stage included,
    // reports A's local point (5, 5).
    script("touch begin 9 130 130");
    EXPECT_EQ(take(), (Lines{"mouseDown@stage p0 5,5", "mouseDown@C p0 5,5", "mouseDown@A p1 5,5",
                             "mouseDown@C p2 5,5", "mouseDown@stage p2 5,5", "touchBegin@stage p0 5,5 t0",
                             "touchBegin@C p0 5,5 t0", "touchBegin@A p1 5,5 t0", "touchBegin@C p2 5,5 t0",
                             "touchBegin@stage p2 5,5 t0"}));
}

TEST_F(PointerRouting, ObjectsTheHitTestPassesOverNeverReceiveInput) {
    struct Case {
        const char* name;
        void (*hide)(RoutingScene&);
        const char* heard;
    };
    // Each case builds its own RoutingScene, because a hidden or disabled object stays that way;
    // the fixture's scene is left unused.
    const Case cases[] = {
        {"invisible", [](RoutingScene& t) { t.a->dizSetVisible(false); }, "mouseDown@stage"},
        {"mouse disabled", [](RoutingScene& t) { t.a->dizSetMouseEnabled(false); }, "mouseDown@stage"},
        {"children of a closed container", [](RoutingScene& t) { t.c->dizSetMouseChildren(false); },
         "mouseDown@C"},
    };
    for (const Case& k : cases) {
        RoutingScene scene;
        k.hide(scene);
        scene.listen(scene.stage, "stage", {"mouseDown"});
        scene.listen(scene.c, "C", {"mouseDown"});
        scene.listen(scene.a, "A", {"mouseDown"});
        scene.script("mouse down 130 130");
        ASSERT_FALSE(scene.lines.empty()) << k.name;
        EXPECT_EQ(scene.lines.front(), k.heard) << k.name;
        for (const std::string& line : scene.lines)
            EXPECT_EQ(line.find("@A"), std::string::npos) << k.name;
    }
}

TEST_F(PointerRouting, MovingBetweenNestedObjectsGivesOutOverAndRollsInOrder) {
    for (auto [who, object] :
         {std::pair<const char*, DisplayObject*>{"stage", stage}, {"C", c}, {"A", a}, {"B", b}})
        listen(object, who, {"mouseOut", "mouseOver", "rollOut", "rollOver", "mouseMove"});
    // The first move only enters A, and its log is discarded.
    script("mouse move 130 130");
    take();
    script("mouse move 131 130");
    EXPECT_EQ(take(), (Lines{"mouseMove@A", "mouseMove@C", "mouseMove@stage"}));
    script("mouse move 190 130");
    // At (190, 130) the pointer moves from A to B. Out bubbles A, C, stage and over bubbles B, C,
    // stage, but rolls fire only for A and B, since C and the stage contain both.
    EXPECT_EQ(take(), (Lines{"mouseOut@A", "mouseOut@C", "mouseOut@stage", "mouseOver@B", "mouseOver@C",
                             "mouseOver@stage", "rollOut@A", "rollOver@B", "mouseMove@B", "mouseMove@C",
                             "mouseMove@stage"}));
    // Over no object at all (an id no object has): out of B and of its whole chain, nothing fired after.
    send(record({{"type", 4}, {"x", 5}, {"y", 5}, {"id", 0}}));
    // Moving over no object at all sends outs and rollOuts for B's whole chain, and no mouseMove
    // follows.
    EXPECT_EQ(take(), (Lines{"mouseOut@B", "mouseOut@C", "mouseOut@stage", "rollOut@B", "rollOut@C",
                             "rollOut@stage"}));
    EXPECT_TRUE(stage->dizMouseOverObjects->items.empty());
}

TEST_F(PointerRouting, AClickNeedsThePressAndTheReleaseOnTheSameObject) {
    struct Case {
        const char *down, *up;
        Lines heard;
    };
    const Case cases[] = {
        {"mouse down 130 130", "mouse up 131 131", {"click@A"}},
        {"mouse down 130 130", "mouse up 190 130", {}},
        {"mouse down 600 600", "mouse up 700 700", {"click@stage"}},
        {"touch begin 1 130 130 primary", "touch end 1 132 130 primary", {"click@A"}},
        {"touch begin 1 130 130", "touch end 1 132 130", {}},
    };
    listen(stage, "stage", {"click"});
    listen(a, "A", {"click"});
    for (const Case& k : cases) {
        script(k.down);
        script(k.up);
        Lines heard = take();
        // The stage also listens, so a click on A bubbles to it as a trailing "click@stage". That
        // line is dropped unless the case expects the stage alone.
        if (!heard.empty() && heard.back() == "click@stage" && k.heard != Lines{"click@stage"})
            heard.pop_back();
        EXPECT_EQ(heard, k.heard) << k.down << " / " << k.up;
    }
}

TEST_F(PointerRouting, SeveralTouchesAtOnceEachCarryTheirOwnIdAndOnlyThePrimaryActsAsTheMouse) {
    listen(stage, "stage", {"touchBegin", "touchMove", "touchEnd", "mouseDown", "mouseMove", "mouseUp"},
           true);
    // Touch ids are handed out as 0, 1 and 2 in order of beginning, whatever ids the script uses.
    // Only the touch marked primary (shown as "p") also makes mouse events.
    script("touch begin 1 130 130 primary");
    script("touch begin 2 190 130");
    script("touch begin 3 600 600");
    script("touch move 2 191 130");
    script("touch move 1 131 130 primary");
    script("touch end 2 600 600");
    script("touch end 3 130 130");
    // Beyond the stage a live touch still ends, on the stage, and so does the mouse release it makes.
    script("touch end 1 5000 5000 primary");
    // Touch 3 at (600, 600) hits only the stage, so it is heard at phase 1 with the stage point.
    // Moving touch 2 to 191 gives B's local x of 5.5.
    EXPECT_EQ(
        take(),
        (Lines{"touchBegin@stage p2 5,5 t0p", "mouseDown@stage p2 5,5", "touchBegin@stage p2 5,5 t1",
               "touchBegin@stage p1 600,600 t2", "touchMove@stage p2 5.5,5 t1",
               "touchMove@stage p2 5.5,5 t0p", "mouseMove@stage p2 5.5,5", "touchEnd@stage p1 600,600 t1",
               "touchEnd@stage p2 5,5 t2", "touchEnd@stage p1 5000,5000 t0p", "mouseUp@stage p1 5000,5000"}));
    EXPECT_TRUE(stage->dizTouchInfo->items.empty());
}

TEST_F(PointerRouting, ATouchEndingOverNothingFiresOnlyTheOutsOfWhatItLeft) {
    listen(a, "A", {"touchOut", "touchRollOut", "touchEnd", "touchMove"});
    listen(stage, "stage", {"touchRollOut", "touchEnd", "touchMove"});
    script("touch begin 4 130 130");
    take();
    // The first record, over no object, sends only the outs of A and the roll-outs of A's chain,
    // and no touchMove.
    send(record({{"type", 16}, {"value", 0}, {"x", 1}, {"y", 1}, {"id", 0}}));
    EXPECT_EQ(take(), (Lines{"touchOut@A", "touchRollOut@A", "touchRollOut@stage"}));
    // The second record sends nothing, not even touchEnd.
    send(record({{"type", 17}, {"value", 0}, {"x", 1}, {"y", 1}, {"id", 0}}));
    EXPECT_TRUE(take().empty());
}

TEST_F(PointerRouting, DraggingFollowsThePointerWithinItsBounds) {
    struct Case {
        const char* name;
        bool lockCenter;
        bool bounded;
        double x, y;
    };
    // The sprite is 100 by 50 at (10, 10); the pointer grabs it at (20, 20) and moves to (500, 40).
    const Case cases[] = {
        {"keeps its offset", false, false, 490, 30},
        {"centred", true, false, 450, 15},
        {"centred within bounds", true, true, 200, 15},
        {"offset within bounds", false, true, 200, 30},
    };
    for (const Case& k : cases) {
        InputScene scene;
        Sprite* piece = scene.box(scene.stage, 10, 10, 100, 50);
        // The grab at (20, 20) is (10, 10) into the sprite. Keeping that offset, a move to (500,
        // 40) puts it at (490, 30). Centring puts it at 500 - 50 = 450 and 40 - 25 = 15. Bounds of
        // width 200 clamp x to 200.
        scene.script("mouse down 20 20");
        auto* bounds = k.bounded ? new diz::geom::Rectangle(0, 0, 200, 100) : nullptr;
        piece->startDrag(k.lockCenter, bounds);
        scene.script("mouse move 500 40");
        EXPECT_EQ((std::vector<double>{piece->dizGetX(), piece->dizGetY()}), (std::vector<double>{k.x, k.y}))
            << k.name;
        piece->stopDrag();
        // After stopDrag a further move leaves the sprite where it was.
        scene.script("mouse move 600 90");
        EXPECT_EQ(piece->dizGetX(), k.x) << k.name;
    }
}

} // namespace

namespace {

using namespace input_testing;

TEST_F(InputStage, ADoubleClickNeedsTwoClicksWithinAQuarterSecondAndTheWheelIsARelease) {
    Sprite* a = box(stage, 100, 100, 50, 50);
    a->doubleClickEnabled = true;
    listen(a, "A", {"click", "doubleClick", "mouseWheel"});
    auto click = [&] {
        send(record({{"type", 5}, {"id", idOf(a)}}));
        send(record({{"type", 7}, {"id", idOf(a)}}));
    };
    // A gap of 0.2 makes a double click, but 0.25 does not, so the limit lies below 0.25.
    for (auto [gap, heard] : {std::pair<double, Lines>{0.2, {"click@A", "doubleClick@A"}},
                              {0.3, {"click@A"}},
                              {0.25, {"click@A"}}}) {
        // Advancing a second before each pair keeps the previous pair's clicks from joining the
        // new one.
        advance(1);
        click();
        take();
        advance(gap);
        click();
        EXPECT_EQ(take(), heard) << gap;
    }
    std::vector<int32_t> deltas;
    a->addEventListener("mouseWheel", dz::makeClosure([&](std::span<const dz::Value> args) {
                            deltas.push_back(static_cast<MouseEvent*>(args[0].object())->delta);
                            return dz::Value();
                        }));
    // Release records with buttons 3, 4 and 9 each make a wheel event, with deltas -1, 1 and 1.
    // The press with 3 makes none, and none of the four clicks.
    for (int32_t button : {3, 4, 9})
        send(record({{"type", 7}, {"id", idOf(a)}, {"value", button}}));
    send(record({{"type", 5}, {"id", idOf(a)}, {"value", 3}}));
    EXPECT_EQ(deltas, (std::vector<int32_t>{-1, 1, 1}));
    EXPECT_EQ(take(), (Lines{"mouseWheel@A", "mouseWheel@A", "mouseWheel@A"}));
}

} // namespace
