/*
 * Tests that Multitouch's input mode and touch support come from the window stage's native node,
 * and that no native slot is called when there is no window stage. The Touch fixture clears Lib's
 * stage and current clip before and after each test. windowStage builds a harness stage, puts the
 * root clip on it and makes it Lib's stage.
 */
#include "diz/ui/Multitouch.h"
#include "diz/Lib.h"
#include "diz/Loader.h"
#include "diz/display/MovieClip.h"
#include "diz/display/Stage.h"
#include "diz/ui/MultitouchInputMode.h"
#include "dizrt/Registry.h"
#include "support/SlotRecorder.h"
#include <gtest/gtest.h>

namespace {

using diz::Lib;
using diz::ui::Multitouch;
using diz::ui::MultitouchInputMode;

dz::Value harness(const char* name, int argc) {
    return dz::Value(diz::Loader::load(name, argc));
}

dz::Value inputMode() {
    return dz::getClassField(&Multitouch::info, "inputMode");
}
dz::Value setInputMode(dz::Value mode) {
    return dz::call(dz::getClassField(&Multitouch::info, "dizSetInputMode"), {mode});
}
// Gives the enumeration tag, or "null" when the value is not an EnumValue.
std::string tag(const dz::Value& mode) {
    auto* value = dynamic_cast<dz::EnumValue*>(mode.object());
    return value ? std::string(value->tag.view()) : "null";
}

// The root clip, with or without a stage under it.
struct Touch : testing::Test {
    Touch() {
        Lib::dizStage = nullptr;
        Lib::dizCurrent = nullptr;
    }
    ~Touch() override {
        Lib::dizStage = nullptr;
        Lib::dizCurrent = nullptr;
    }
    void windowStage() {
        auto* stage = new diz::display::Stage(dz::call(harness("harness_create_stage", 2), {0, 0}), 0, 0);
        stage->addChild(Lib::dizGetCurrent());
        Lib::dizStage = stage;
    }
};

TEST_F(Touch, WithoutAStageNothingIsAskedOrSent) {
    support::SlotRecorder sent(Multitouch::diz_stage_set_multitouch_active);
    support::SlotRecorder asked(Multitouch::diz_stage_get_multitouch_supported);
    // Without a stage, touch support is false and the mode reads NONE.
    EXPECT_FALSE(dz::toBool(dz::getClassField(&Multitouch::info, "supportsTouchEvents")));
    EXPECT_EQ(tag(inputMode()), "NONE");
    EXPECT_EQ(tag(setInputMode(dz::Value(MultitouchInputMode::TOUCH_POINT))), "NONE");
    // A managed stage is still not a window stage, so setting the mode sends nothing.
    Lib::createManagedStage(100, 100);
    EXPECT_EQ(tag(setInputMode(dz::Value(MultitouchInputMode::TOUCH_POINT))), "NONE");
    EXPECT_EQ(sent.count(), 0);
    EXPECT_EQ(asked.count(), 0);
}

TEST_F(Touch, TheModeIsTheNativeStagesAndGesturesAreNotTakenUp) {
    windowStage();
    EXPECT_TRUE(Multitouch::dizGetSupportsTouchEvents());
    EXPECT_EQ(tag(inputMode()), "NONE");
    // Writing the class field reaches the stage, and the next read reports the new mode.
    dz::setClassField(&Multitouch::info, "inputMode", dz::Value(MultitouchInputMode::TOUCH_POINT));
    EXPECT_EQ(tag(inputMode()), "TOUCH_POINT");
    support::SlotRecorder sent(Multitouch::diz_stage_set_multitouch_active);
    // GESTURE is not taken up: the setter answers the mode already in place and sends nothing.
    EXPECT_EQ(tag(setInputMode(dz::Value(MultitouchInputMode::GESTURE))), "TOUCH_POINT");
    EXPECT_EQ(sent.count(), 0);
    // A null mode answers null and sends one false. After that the mode reads NONE.
    EXPECT_EQ(tag(setInputMode(dz::Value())), "null");
    EXPECT_EQ(sent.count(), 1);
    EXPECT_FALSE(dz::toBool(sent.arg(1)));
    EXPECT_EQ(tag(inputMode()), "NONE");
}

TEST_F(Touch, StaticsSetAtStartUpAndAWrittenSupportFlagIsNeverReadBack) {
    // These values are set at start-up, before any stage exists.
    EXPECT_EQ(Multitouch::maxTouchPoints, 2);
    EXPECT_EQ(Multitouch::supportedGestures->length(), 0);
    EXPECT_FALSE(Multitouch::supportsGestureEvents);
    // The slot answers 0. A true written to supportsTouchEvents is therefore never reported,
    // because the getter asks the node each time.
    support::SlotRecorder supported(Multitouch::diz_stage_get_multitouch_supported,
                                    support::answering(dz::Value(0)));
    windowStage();
    dz::setClassField(&Multitouch::info, "supportsTouchEvents", dz::Value(true));
    EXPECT_FALSE(Multitouch::dizGetSupportsTouchEvents());
}

} // namespace
