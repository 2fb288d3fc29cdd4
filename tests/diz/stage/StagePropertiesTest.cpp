/*
 * Tests stage properties through their by-name accessors and direct getters, which read from the
 * native stage on each access. Enumerations cross to the native side as their index and come back
 * as enum values of the same enumeration. Null or wrong-enumeration values are refused before
 * anything is sent, and unknown indexes from the native side throw. The tests also check the
 * default rotation hook against the static portrait code, and the order in which fields are
 * listed.
 */
#include "StageFixture.h"
#include "diz/display/StageAlign.h"
#include "diz/display/StageDisplayState.h"
#include "diz/display/StageQuality.h"
#include "diz/display/StageScaleMode.h"
#include "dizrt/Registry.h"

namespace {

using namespace stage_testing;
using namespace diz::display;

struct EnumCase {
    const char* property;
    dz::EnumValue* value;
    int32_t index;
};

using StageProperties = StageFixture;

TEST_F(StageProperties, EnumerationsCrossAsTheirIndexAndComeBackFromTheNativeStage) {
    const EnumCase cases[] = {
        {"align", StageAlign::TOP_LEFT, 1},
        {"scaleMode", StageScaleMode::NO_SCALE, 1},
        {"quality", StageQuality::BEST, 3},
        {"displayState", StageDisplayState::FULL_SCREEN_INTERACTIVE, 2},
    };
    for (const EnumCase& c : cases) {
        // Each value is written by name and read back by name, so the round trip passes through
        // the native stage.
        stage->setFieldByName(c.property, dz::Value(c.value));
        auto* back = dynamic_cast<dz::EnumValue*>(stage->getFieldByName(c.property).object());
        ASSERT_NE(back, nullptr) << c.property;
        EXPECT_EQ(back->index, c.index) << c.property;
        // Comparing the enumeration as well as the index catches a value read back into a
        // different enum type with the same index.
        EXPECT_EQ(back->enumeration, c.value->enumeration) << c.property;
    }
}

TEST_F(StageProperties, ANullOrForeignSettingIsRefusedAndNothingIsSent) {
    support::SlotRecorder sent(Stage::diz_stage_set_align);
    EXPECT_EQ(thrownBy([&] { stage->dizSetAlign(nullptr); }), "Stage.align : null argument");
    // A value from another enumeration gets the same null-argument message as null itself.
    EXPECT_EQ(thrownBy([&] { stage->setFieldByName("align", dz::Value(StageQuality::BEST)); }),
              "Stage.align : null argument");
    EXPECT_EQ(thrownBy([&] { stage->setFieldByName("scaleMode", dz::Value()); }),
              "Stage.scaleMode : null argument");
    // None of the three refused writes reached the native setter.
    EXPECT_EQ(sent.count(), 0);
}

TEST_F(StageProperties, AreReadFromTheNativeStageOnEveryAccess) {
    support::SlotRecorder widths(Stage::diz_stage_get_stage_width);
    // The write by name is ignored: width still reads 1024 from the harness stage.
    stage->setFieldByName("stageWidth", dz::Value(5));
    EXPECT_EQ(dz::toInt(stage->getFieldByName("stageWidth")), 1024);
    EXPECT_EQ(stage->dizGetStageWidth(), 1024);
    EXPECT_EQ(stage->dizGetStageHeight(), 768);
    // Two width reads, one by name and one direct, make two native calls.
    EXPECT_EQ(widths.count(), 2);
}

TEST_F(StageProperties, NullAnswersReadAsZeroAndFalseAndUnknownIndexesThrow) {
    support::SlotRecorder width(Stage::diz_stage_get_stage_width, support::answering(dz::Value()));
    support::SlotRecorder dpi(Stage::diz_stage_get_dpi_scale, support::answering(dz::Value()));
    support::SlotRecorder gl(Stage::diz_stage_is_opengl, support::answering(dz::Value()));
    support::SlotRecorder align(Stage::diz_stage_get_align, support::answering(dz::Value(8)));
    EXPECT_EQ(stage->dizGetStageWidth(), 0);
    EXPECT_EQ(stage->dizGetDPIScale(), 0.0);
    EXPECT_FALSE(stage->dizIsOpenGL());
    // An index that the enumeration has no constructor for throws instead of yielding null.
    EXPECT_EQ(thrownBy([&] { stage->dizGetAlign(); }), "8 is not a valid enum constructor index");
}

TEST_F(StageProperties, TheDefaultRotationHookFollowsThePortraitCode) {
    auto rotates = [](int32_t code) {
        return dz::toBool(dz::call(dz::Value(Stage::shouldRotateInterface), {code}));
    };
    EXPECT_TRUE(rotates(1));
    for (int32_t code = 2; code <= 6; ++code)
        EXPECT_FALSE(rotates(code)) << code;
    // The hook compares against the static at call time, so moving the portrait code to 3 changes
    // its answers. The code is reset at the end because the static outlives the test.
    dz::setClassField(&Stage::info, "OrientationPortrait", dz::Value(3));
    EXPECT_TRUE(rotates(3));
    EXPECT_FALSE(rotates(1));
    Stage::OrientationPortrait = 1;
}

TEST_F(StageProperties, AreListedInTheirOrderAndActiveIsWrittenWithoutEvents) {
    auto* names = new dz::StringArray();
    stage->listFieldNames(names);
    std::string listed;
    // 25 names: the public properties in alphabetical order, then the diz-prefixed fields, also in
    // alphabetical order.
    for (int32_t i = 0; i < 25; ++i)
        listed += text(names->get(i)) + " ";
    EXPECT_EQ(listed,
              "active align displayState dpiScale focus frameRate isOpenGL pauseWhenDeactivated quality "
              "scaleMode stageFocusRect stageHeight stageWidth dizDragBounds dizDragObject dizDragOffsetX "
              "dizDragOffsetY dizFocusOverObjects dizFramePeriod dizInvalid dizLastClickTime dizLastDown "
              "dizLastRender dizMouseOverObjects dizTouchInfo ");
    EventLog log;
    log.listen(stage, "stage", {"deactivate"});
    // Writing active by name changes the field directly and dispatches no deactivate.
    stage->setFieldByName("active", dz::Value(false));
    EXPECT_FALSE(stage->active);
    EXPECT_TRUE(log.lines.empty());
    stage->setFieldByName("frameRate", dz::Value(20));
    EXPECT_DOUBLE_EQ(dz::toFloat(stage->getFieldByName("frameRate")), 20);
    // The period is derived from the rate: 1 / 20 = 0.05 s.
    EXPECT_DOUBLE_EQ(stage->dizFramePeriod, 0.05);
}

} // namespace
