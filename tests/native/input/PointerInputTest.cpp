/*
 * Tests how diz::input turns mouse, touch and wheel input into records on the fixture's stage.
 * mouseEvent and touchEvent hand back the resulting record for inspection, while sendMouse,
 * sendTouch and sendWheel are checked through the handler's log. endTouches and mode changes queue
 * their records, which appear only after deliverQueued. The cases pin the record codes in each
 * input mode, the small touch ids, the table limit, and what points off the stage or not numbers
 * land on.
 */
#include "InputFixture.h"
#include "nodes/Pointer.h"
#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace input_testing;
using diz::input::TouchKey;
using diz::input::TouchTable;

using PointerInput = InputStage;

// Every finger shares the Finger source and device 7, so only the id tells them apart.
TouchKey finger(int64_t id) {
    return TouchKey{TouchKey::Source::Finger, 7, id};
}

TEST_F(PointerInput, TheMouseGivesMouseOrPrimaryTouchRecordsByInputMode) {
    struct Step {
        PointerAction action;
        double x;
        int32_t button;
        // Expected: the record's code, "value", "flags", and whether it names the square (else the stage).
        int32_t type, value, flags;
        bool onSquare;
    };
    struct Case {
        const char* name;
        bool touchMode;
        std::vector<Step> steps;
    };
    // In mouse mode a left press gives 5 with flags 1, kept while held even off the square, and
    // the release 7 clears it; button 2 shows in value with no flag. In touch mode the left button
    // becomes touch 0 with codes 15, 16, 17 and the primary flag 0x8000 (plus 1 while held), while
    // a move with nothing held stays a mouse move 4.
    for (const Case& c : {
             Case{"mouse mode",
                  false,
                  {{Down, 10, 0, 5, 0, 1, true},
                   {Move, 60, 0, 4, 0, 1, false},
                   {Up, 60, 0, 7, 0, 0, false},
                   {Move, 10, 0, 4, 0, 0, true},
                   {Down, 10, 2, 5, 2, 0, true},
                   {Up, 10, 2, 7, 2, 0, true}}},
             Case{"touch mode",
                  true,
                  {{Move, 10, 0, 4, 0, 0, true},
                   {Down, 10, 0, 15, 0, 0x8001, true},
                   {Move, 60, 0, 16, 0, 0x8001, false},
                   {Up, 60, 0, 17, 0, 0x8000, false},
                   {Move, 10, 0, 4, 0, 0, true}}},
         }) {
        diz::input::setTouchMode(*host, c.touchMode);
        for (const Step& s : c.steps) {
            // y stays at 20; x 10 is inside the 50-wide square and x 60 beyond it.
            auto e = diz::input::mouseEvent(*host, s.action, s.x, 20, s.button);
            ASSERT_TRUE(e) << c.name;
            int32_t id = s.onSquare ? square->id() : stage->id();
            EXPECT_EQ(
                (std::vector<double>{double(e->type), double(e->value), double(e->flags), double(e->id), e->x,
                                     e->y}),
                (std::vector<double>{double(s.type), double(s.value), double(s.flags), double(id), s.x, 20}))
                << c.name << " step at x " << s.x;
        }
        // Every step moved the shared pointer position, in touch mode too.
        EXPECT_EQ(diz::nodes::pointerPosition().x, c.steps.back().x);
    }
}

TEST_F(PointerInput, ChangingTheInputModeEndsTheTouchesInProgress) {
    diz::input::setTouchMode(*host, true);
    // The press becomes primary touch 0 on the square, and finger 1 at x 60 becomes touch 1 on the
    // stage.
    diz::input::sendMouse(*host, Down, 10, 10);
    diz::input::sendTouch(*host, Down, finger(1), 60, 10);
    take();
    // Turning multitouch off through the script API queues an end for each live touch.
    native_testing::call("diz_stage_set_multitouch_active", {handle, false});
    host->deliverQueued();
    EXPECT_EQ(take(), (std::vector<Seen>{{17, 0, square->id(), 0x8000}, {17, 1, stage->id(), 0}}));
    // The held button is a mouse again.
    EXPECT_EQ(diz::input::mouseEvent(*host, Move, 12, 10)->type, 4);
    // After the mode change the release is a mouse release 7, not a touch end.
    EXPECT_EQ(diz::input::mouseEvent(*host, Up, 12, 10)->type, 7);
}

TEST_F(PointerInput, TouchesGetTheLowestFreeSmallIdAndTheFirstDownIsPrimary) {
    struct Step {
        PointerAction action;
        int64_t finger;
        // Expected record: nothing (-1), else its touch id and whether it is primary.
        int32_t id;
        bool primary;
    };
    // Traced: 900, 31 and 5 take 0, 1 and 2; 31 leaves and 77 takes the freed 1; 900 leaves and 44
    // takes 0 but is not primary while others are down; 123 never went down, so it gives nothing;
    // once all are up, 8 takes 0 and is primary again.
    const Step steps[] = {
        {Down, 900, 0, true},   {Down, 31, 1, false}, {Down, 5, 2, false}, {Up, 31, 1, false},
        {Down, 77, 1, false},   {Move, 5, 2, false},  {Up, 900, 0, true},  {Down, 44, 0, false},
        {Move, 123, -1, false}, {Up, 123, -1, false}, {Up, 44, 0, false},  {Up, 77, 1, false},
        {Up, 5, 2, false},      {Down, 8, 0, true},
    };
    for (const Step& s : steps) {
        auto e = diz::input::touchEvent(*host, s.action, finger(s.finger), 10, 10);
        // A finger that is not in the table gives no record.
        ASSERT_EQ(e.has_value(), s.id >= 0) << "finger " << s.finger;
        if (!e) continue;
        EXPECT_EQ(e->value, s.id) << "finger " << s.finger;
        EXPECT_EQ(e->flags, s.primary ? 0x8000 : 0) << "finger " << s.finger;
    }
}

TEST_F(PointerInput, TouchesBeyondTheTableAreDroppedAndEveryLiveOneEndsOnce) {
    // Three downs past the table size; the extra fingers are dropped.
    for (int64_t i = 0; i < int64_t(TouchTable::maxTouches) + 3; ++i)
        diz::input::sendTouch(*host, Down, finger(i), 10, 10);
    EXPECT_EQ(take().size(), TouchTable::maxTouches);
    // A move from a dropped finger gives nothing either.
    diz::input::sendTouch(*host, Move, finger(TouchTable::maxTouches + 1), 10, 10);
    EXPECT_TRUE(take().empty());
    diz::input::endTouches(*host);
    host->deliverQueued();
    std::vector<Seen> ends = take();
    ASSERT_EQ(ends.size(), TouchTable::maxTouches);
    for (size_t i = 0; i < ends.size(); ++i)
        EXPECT_EQ(ends[i], (Seen{17, int(i), square->id(), i == 0 ? 0x8000 : 0}));
    // A second endTouches finds no live touch and sends nothing.
    diz::input::endTouches(*host);
    host->deliverQueued();
    EXPECT_TRUE(take().empty());
}

TEST_F(PointerInput, PointsThatAreNotNumbersOrFarAwayAreOverNoObject) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> points[] = {
        {nan, 10}, {10, nan}, {inf, 10}, {-inf, -inf}, {1e300, 1e300}};
    for (auto [x, y] : points) {
        auto e = diz::input::mouseEvent(*host, Move, x, y);
        // Id 0 is no object.
        EXPECT_EQ(e->id, 0) << x << "," << y;
    }
}

// Beyond the stage there is no object, but a touch that began on it still moves and ends there: its
// records name the stage, so no release is lost. A touch cannot begin there.
TEST_F(PointerInput, ALiveTouchBeyondTheStageMovesAndEndsOnTheStage) {
    diz::input::setTouchMode(*host, true);
    struct Case {
        const char* name;
        std::function<std::optional<diz::stage::StageEvent>(PointerAction, double, double)> send;
    };
    const Case cases[] = {
        {"finger", [&](PointerAction a, double x,
                       double y) { return diz::input::touchEvent(*host, a, finger(3), x, y, {}); }},
        {"mouse",
         [&](PointerAction a, double x, double y) { return diz::input::mouseEvent(*host, a, x, y); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.send(Down, 10, 10)->id, square->id()) << c.name;
        // Points past each edge of the 200 by 100 stage.
        for (auto [x, y] : {std::pair{-40.0, 10.0}, {500.0, 10.0}, {10.0, -300.0}, {90.0, 400.0}})
            EXPECT_EQ(c.send(Move, x, y)->id, stage->id()) << c.name << " " << x << "," << y;
        // A point that is not a number is over no object, even for a live touch.
        EXPECT_EQ(c.send(Move, std::nan(""), 10)->id, 0) << c.name;
        auto end = c.send(Up, -70, 900);
        ASSERT_TRUE(end) << c.name;
        EXPECT_EQ(end->type, 17) << c.name;
        EXPECT_EQ(end->id, stage->id()) << c.name;
        // A press beyond the stage gets id 0; the next Up lets it go, so the next case starts with
        // nothing held.
        EXPECT_EQ(c.send(Down, -70, 900)->id, 0) << c.name;
        c.send(Up, -70, 900);
    }
}

TEST_F(PointerInput, TheWheelIsAReleaseOfButtonThreeOrFourAtThePointer) {
    // Puts the pointer over the square, so the wheel records name it.
    diz::input::sendMouse(*host, Move, 10, 10);
    diz::input::sendWheel(*host, 2);
    diz::input::sendWheel(*host, -1);
    diz::input::sendWheel(*host, 0);
    // After the move, 2 gives one release of button 4, -1 one of button 3, and 0 nothing.
    EXPECT_EQ(take(),
              (std::vector<Seen>{{4, 0, square->id(), 0}, {7, 4, square->id(), 0}, {7, 3, square->id(), 0}}));
}

} // namespace
