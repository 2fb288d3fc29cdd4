#include "input/PointerInput.h"
#include "native/NativeFixtures.h"
#include "nodes/Pointer.h"
#include <gtest/gtest.h>

namespace {

using diz::input::PointerAction;
using diz::stage::StageHost;
using native_testing::held;
using native_testing::solid;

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

constexpr auto Down = PointerAction::Down, Move = PointerAction::Move, Up = PointerAction::Up;

class PointerInput : public ::testing::Test {
protected:
    PointerInput() : stage(static_cast<diz::nodes::StageNode*>(held(new diz::nodes::StageNode(200, 100)))) {
        square = solid(50, 50, 0xFF0000);
        stage->addChild(square);
    }
    ~PointerInput() override {
        square->release();
        stage->release();
    }
    diz::nodes::StageNode* stage;
    diz::nodes::Node* square;
};

TEST_F(PointerInput, TheMouseGivesMouseOrPrimaryTouchRecordsByInputMode) {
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
        StageHost& host = StageHost::of(*stage);
        host.multitouchActive = c.touchMode;
        for (const Step& s : c.steps) {
            auto e = diz::input::mouseEvent(host, s.action, s.x, 20, s.button);
            int32_t id = s.onSquare ? square->id() : stage->id();
            EXPECT_EQ(
                (std::vector<double>{double(e.type), double(e.value), double(e.flags), double(e.id), e.x,
                                     e.y}),
                (std::vector<double>{double(s.type), double(s.value), double(s.flags), double(id), s.x, 20}))
                << c.name << " step at x " << s.x;
        }
        EXPECT_EQ(diz::nodes::pointerPosition().x, c.steps.back().x);
    }
}

TEST_F(PointerInput, APressThatBeganATouchEndsAsOneAfterTheModeChanges) {
    StageHost& host = StageHost::of(*stage);
    host.multitouchActive = true;
    EXPECT_EQ(diz::input::mouseEvent(host, Down, 10, 10).type, 15);
    host.multitouchActive = false;
    EXPECT_EQ(diz::input::mouseEvent(host, Move, 12, 10).type, 16);
    EXPECT_EQ(diz::input::mouseEvent(host, Up, 12, 10).type, 17);
    EXPECT_EQ(diz::input::mouseEvent(host, Down, 12, 10).type, 5);
}

TEST_F(PointerInput, TouchesKeepTheirIdAndFlagOnlyThePrimary) {
    StageHost& host = StageHost::of(*stage);
    auto e = diz::input::touchEvent(host, Move, 4, 70, 5, false);
    EXPECT_EQ((std::vector<int32_t>{e.type, e.value, e.flags, e.id}),
              (std::vector<int32_t>{16, 4, 0, stage->id()}));
    e = diz::input::touchEvent(host, Up, 1, 5, 5, true);
    EXPECT_EQ((std::vector<int32_t>{e.type, e.value, e.flags, e.id}),
              (std::vector<int32_t>{17, 1, 0x8000, square->id()}));
}

} // namespace
