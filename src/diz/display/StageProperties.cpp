/*
 * Reads and writes the stage's enumerated settings, sizes and flags through native primitives on
 * the stage handle, and builds the two orientation closures. Enum getters turn the native index
 * back into a member of the named enumeration. Setters first check that the value belongs to that
 * enumeration, send its index, and return the value given rather than reading it back.
 */
#include "diz/display/Stage.h"
#include "diz/display/StageAlign.h"
#include "diz/display/StageDisplayState.h"
#include "diz/display/StageQuality.h"
#include "diz/display/StageScaleMode.h"
#include "dizrt/Thrown.h"

namespace diz::display {

namespace {

// Every read asks the native stage: nothing is cached on this side.
template <class E> dz::EnumValue* readEnum(const dz::Value& primitive, const dz::Value& handle) {
    // The native index is passed on unchecked; nothing on this side clamps it.
    return dz::createEnumIndex(&E::info, dz::toInt(dz::call(primitive, {handle})), nullptr);
}

// A missing value (or one of another enumeration, which a write by name turns into null) has no index
// to send; it is refused and the native stage keeps its setting.
template <class E>
dz::EnumValue* writeEnum(const dz::Value& primitive, const dz::Value& handle, dz::EnumValue* value,
                         const char* property) {
    // The check comes before the call, so a refused value never reaches the native stage.
    if (!value || value->enumeration != &E::info)
        dz::throwString(dz::String("Stage.") + property + " : null argument");
    dz::call(primitive, {handle, value->index});
    return value;
}

} // namespace

// The dispatcher calls shouldRotateInterface without a null check, so this must run before the
// first ShouldRotate record arrives.
void Stage::bootProperties() {
    // Ignores its arguments and asks the native side on every call, without a stage handle.
    getOrientation = dz::makeClosure(
        [](std::span<const dz::Value>) { return dz::Value(dz::toInt(dz::call(diz_stage_get_orientation))); });
    shouldRotateInterface = dz::makeClosure([](std::span<const dz::Value> args) {
        // Only portrait answers true, which the dispatcher turns into result 2.
        return dz::Value(dz::toInt(dz::arg(args, 0)) == OrientationPortrait);
    });
}

dz::EnumValue* Stage::dizGetAlign() {
    return readEnum<StageAlign>(diz_stage_get_align, dizHandle);
}
dz::EnumValue* Stage::dizSetAlign(dz::EnumValue* value) {
    return writeEnum<StageAlign>(diz_stage_set_align, dizHandle, value, "align");
}
dz::EnumValue* Stage::dizGetDisplayState() {
    return readEnum<StageDisplayState>(diz_stage_get_display_state, dizHandle);
}
dz::EnumValue* Stage::dizSetDisplayState(dz::EnumValue* value) {
    return writeEnum<StageDisplayState>(diz_stage_set_display_state, dizHandle, value, "displayState");
}
dz::EnumValue* Stage::dizGetQuality() {
    return readEnum<StageQuality>(diz_stage_get_quality, dizHandle);
}
dz::EnumValue* Stage::dizSetQuality(dz::EnumValue* value) {
    return writeEnum<StageQuality>(diz_stage_set_quality, dizHandle, value, "quality");
}
dz::EnumValue* Stage::dizGetScaleMode() {
    return readEnum<StageScaleMode>(diz_stage_get_scale_mode, dizHandle);
}
dz::EnumValue* Stage::dizSetScaleMode(dz::EnumValue* value) {
    return writeEnum<StageScaleMode>(diz_stage_set_scale_mode, dizHandle, value, "scaleMode");
}

double Stage::dizGetDPIScale() {
    return dz::toFloat(dz::call(diz_stage_get_dpi_scale, {dizHandle}));
}
bool Stage::dizIsOpenGL() {
    return dz::toBool(dz::call(diz_stage_is_opengl, {dizHandle}));
}
// Width and height are read on each call, which is how a resize becomes visible.
int32_t Stage::dizGetStageHeight() {
    return dz::toInt(dz::call(diz_stage_get_stage_height, {dizHandle}));
}
int32_t Stage::dizGetStageWidth() {
    return dz::toInt(dz::call(diz_stage_get_stage_width, {dizHandle}));
}

void Stage::setFixedOrientation(int32_t orientation) {
    // A static call that takes no stage handle, so it is not tied to any one stage.
    dz::call(diz_stage_set_fixed_orientation, {orientation});
}

} // namespace diz::display
