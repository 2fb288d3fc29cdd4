/*
 * Sends malformed or out-of-range input to a stage and checks that it reaches no wrong object. The
 * BadInput fixture puts sprite A on the stage and makes a second sprite, "gone", that it takes off
 * again. It then logs a list of pointer, key, focus and change events on the stage, A and gone.
 * Each test feeds records, scripted lines or native mouse points, and compares what was logged,
 * read and cleared by take(), or reads the stage's press and touch tables directly.
 */
#include "InputFixture.h"
#include <limits>

namespace {

using namespace input_testing;

// "gone" keeps its listeners after removal, so any event that still reached it would log a line
// ending in "@gone".
struct BadInput : InputStage {
    BadInput() {
        a = box(stage, 100, 100, 50, 50);
        gone = box(stage, 300, 100, 50, 50);
        stage->removeChild(gone);
        for (auto [who, object] :
             {std::pair<const char*, DisplayObject*>{"stage", stage}, {"A", a}, {"gone", gone}})
            listen(object, who,
                   {"mouseDown", "mouseUp", "click", "mouseMove", "touchBegin", "touchMove", "touchEnd",
                    "keyDown", "focusIn", "change", "mouseOver", "rollOver", "touchOver"});
    }
    Sprite *a, *gone;
};

TEST_F(BadInput, MalformedRecordsReachNoWrongObject) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        dz::Record* event;
        Lines heard;
    };
    // The cases run in order on one stage, so pointer state carries over: the NaN move makes A the
    // object under the pointer, and the infinite move after it therefore hears only mouseMove,
    // with no over or roll.
    const Case cases[] = {
        {"unknown code", record({{"type", 99}, {"id", idOf(a)}}), {}},
        {"negative code", record({{"type", -4}, {"id", idOf(a)}}), {}},
        {"press of a removed object", record({{"type", 5}, {"id", idOf(gone)}}), {}},
        {"key for a removed object", record({{"type", 1}, {"id", idOf(gone)}}), {}},
        {"change of a removed object", record({{"type", 19}, {"id", idOf(gone)}}), {}},
        {"touch of a removed object", record({{"type", 15}, {"id", idOf(gone)}, {"value", 7}}), {}},
        {"move with no fields", record({{"type", 4}}), {}},
        {"move at NaN",
         record({{"type", 4}, {"id", idOf(a)}, {"x", nan}, {"y", nan}}),
         {"mouseOver@A", "mouseOver@stage", "rollOver@A", "rollOver@stage", "mouseMove@A",
          "mouseMove@stage"}},
        {"move at infinity",
         record({{"type", 4}, {"id", idOf(a)}, {"x", inf}, {"y", -inf}}),
         {"mouseMove@A", "mouseMove@stage"}},
    };
    for (const Case& c : cases) {
        send(c.event);
        EXPECT_EQ(take(), c.heard) << c.name;
    }
}

TEST_F(BadInput, NegativeButtonsNeitherPressNorRelease) {
    // A press with button -1 presses nothing: the stage's list of pressed objects stays empty.
    send(record({{"type", 5}, {"id", idOf(a)}, {"value", -1}}));
    EXPECT_TRUE(stage->dizLastDown->items.empty());
    send(record({{"type", 5}, {"id", idOf(a)}, {"value", 0}}));
    // The release with button -2 releases nothing, so no mouseUp is logged and the press made with
    // button 0 stays in dizLastDown.
    send(record({{"type", 7}, {"id", idOf(a)}, {"value", -2}}));
    EXPECT_EQ(take(), (Lines{"mouseOver@A", "mouseOver@stage", "rollOver@A", "rollOver@stage", "mouseDown@A",
                             "mouseDown@stage"}));
    ASSERT_EQ(stage->dizLastDown->items.size(), 1u);
    EXPECT_EQ(stage->dizLastDown->items[0], a);
}

TEST_F(BadInput, NativePointsThatAreNotNumbersOrOffTheStageHitNothing) {
    // The harness mouse entry takes the stage handle, 1 and a point; a NaN point, a huge one and
    // one far left of the stage log nothing, not even on the stage.
    dz::Value mouse = harness("harness_mouse", 4);
    for (auto [x, y] : {std::pair<double, double>{std::nan(""), 120}, {1e308, 1e308}, {-1e9, 120}}) {
        dz::call(mouse, {stage->dizHandle, 1, x, y});
        EXPECT_TRUE(take().empty()) << x << "," << y;
    }
}

TEST_F(BadInput, MoreTouchesThanTheDeviceTakesAreDroppedAndTheTableStaysSmall) {
    // Fourteen touches begin over A, but only ten are taken, and the touch table never holds more
    // than those ten.
    for (int i = 0; i < 14; ++i)
        script(("touch begin " + std::to_string(100 + i) + " 120 120").c_str());
    Lines begun = take();
    EXPECT_EQ(std::count(begun.begin(), begun.end(), "touchBegin@A"), 10);
    EXPECT_EQ(stage->dizTouchInfo->items.size(), 10u);
    // Ending all fourteen ends only the ten live ones and empties the table, which frees their ids
    // for reuse.
    for (int i = 0; i < 14; ++i)
        script(("touch end " + std::to_string(100 + i) + " 120 120").c_str());
    Lines ended = take();
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "touchEnd@A"), 10);
    EXPECT_TRUE(stage->dizTouchInfo->items.empty());
    // Ids are reused: a new touch gets id 0 again, not 14.
    int32_t id = -1;
    a->addEventListener("touchBegin", dz::makeClosure([&](std::span<const dz::Value> args) {
                            id = static_cast<TouchEvent*>(args[0].object())->touchPointID;
                            return dz::Value();
                        }));
    script("touch begin 555 120 120");
    EXPECT_EQ(id, 0);
}

} // namespace
