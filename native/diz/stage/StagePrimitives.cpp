// The stage's primitives: its handler, drawing, wake-up time, settings read back by the program,
// focus and touch input mode.
#include "core/Primitives.h"
#include "harness/Trace.h"
#include "input/Focus.h"
#include "input/PointerInput.h"
#include "nodes/NodeHandle.h"
#include "stage/StageHost.h"
#include "window/Run.h"

namespace {

using diz::stage::StageHost;

// The orientation of a desktop screen, until the program fixes another.
constexpr int32_t orientationLandscapeLeft = 4;
// 0 means no orientation is fixed, and getOrientation then answers orientationLandscapeLeft.
int32_t fixedOrientation = 0;

// A stored enumeration index; an index the enumeration lacks is refused, so a getter never hands the
// program a value it would throw on.
void setIndex(int32_t& slot, dz_value index, int32_t count) {
    // An out-of-range index leaves the slot as it was: with a count of 4, an index of 4 or -1
    // changes nothing.
    int32_t i = dz_to_int(index);
    if (i >= 0 && i < count) slot = i;
}

// width and height are not read, and only the handler reaches the host. A handle that names no
// stage is ignored.
dz_value setStageHandler(dz_value stage, dz_value handler, dz_value width, dz_value height) {
    if (StageHost* host = StageHost::of(stage)) host->setHandler(handler);
    return dz_null();
}

// The trace line is written on each call for a real stage, even when render finds nothing changed
// and draws nothing.
dz_value renderStage(dz_value stage) {
    if (StageHost* host = StageHost::of(stage)) {
        diz::harness::traceLine("frame");
        host->render();
    }
    return dz_null();
}

// Like the other getters here, this answers null when the handle names no stage.
dz_value getFocusId(dz_value stage) {
    StageHost* host = StageHost::of(stage);
    return host ? dz_int(host->focusId) : dz_null();
}

dz_value setFocus(dz_value stage, dz_value object, dz_value unused) {
    StageHost* host = StageHost::of(stage);
    if (!host) return dz_null();
    // A null or non-node object passes focus id 0.
    diz::nodes::Node* node = diz::nodes::nodeFrom(object);
    diz::input::setFocus(*host, node ? node->id() : 0);
    return dz_null();
}

dz_value getFocusRect(dz_value stage) {
    StageHost* host = StageHost::of(stage);
    return host ? dz_bool(host->focusRect) : dz_null();
}
dz_value setFocusRect(dz_value stage, dz_value flag) {
    if (StageHost* host = StageHost::of(stage)) host->focusRect = dz_to_bool(flag);
    return dz_null();
}

// Answers false for any argument, whether or not it names a stage.
dz_value isOpenGL(dz_value stage) {
    return dz_bool(false);
}

// The size comes from the stage node, so it reflects the last resize, including the 1024 by 768
// fallback.
dz_value getStageWidth(dz_value stage) {
    StageHost* host = StageHost::of(stage);
    return host ? dz_int(host->node().stageWidth()) : dz_null();
}
dz_value getStageHeight(dz_value stage) {
    StageHost* host = StageHost::of(stage);
    return host ? dz_int(host->node().stageHeight()) : dz_null();
}

dz_value getDpiScale(dz_value stage) {
    return dz_float(1.0);
}

// Defines a getter and setter pair for one host field. The setter goes through setIndex with the
// given count, so quality, for example, accepts 0 to 3 and starts at 2.
#define DIZ_STAGE_INDEX(getter, setter, field, count)                                                        \
    dz_value getter(dz_value stage) {                                                                        \
        StageHost* host = StageHost::of(stage);                                                              \
        return host ? dz_int(host->field) : dz_null();                                                       \
    }                                                                                                        \
    dz_value setter(dz_value stage, dz_value index) {                                                        \
        if (StageHost* host = StageHost::of(stage)) setIndex(host->field, index, count);                     \
        return dz_null();                                                                                    \
    }

// The starting values of 0, 0, 2 and 0 all lie inside these counts.
DIZ_STAGE_INDEX(getScaleMode, setScaleMode, scaleMode, 4)
DIZ_STAGE_INDEX(getAlign, setAlign, align, 8)
DIZ_STAGE_INDEX(getQuality, setQuality, quality, 4)
DIZ_STAGE_INDEX(getDisplayState, setDisplayState, displayState, 3)

dz_value setNextWake(dz_value stage, dz_value seconds) {
    // The time is passed on raw, and the host keeps it and clamps the delay through wakeDelay.
    if (StageHost* host = StageHost::of(stage)) host->setNextWake(dz_to_float(seconds));
    return dz_null();
}

// Takes no stage and goes straight to the window layer's redraw request.
dz_value requestRender() {
    diz::window::requestRedraw();
    return dz_null();
}

dz_value showCursor(dz_value stage, dz_value show) {
    if (StageHost* host = StageHost::of(stage)) {
        // The host keeps the flag, and the window layer is told the same value.
        host->cursorShown = dz_to_bool(show);
        diz::window::showCursor(host->cursorShown);
    }
    return dz_null();
}

dz_value setFixedOrientation(dz_value orientation) {
    // Any integer is stored as given, and 0 returns getOrientation to the landscape default.
    fixedOrientation = dz_to_int(orientation);
    return dz_null();
}

dz_value getOrientation() {
    return dz_int(fixedOrientation ? fixedOrientation : orientationLandscapeLeft);
}

// Touch support is reported on every machine, for every stage that stands in a window or a test's
// place; a managed stage's host has no touch input of ours.
StageHost* touchStage(dz_value stage) {
    // Managed stages and non-stage handles both give null, which makes each touch primitive below
    // answer false or do nothing.
    StageHost* host = StageHost::of(stage);
    return host && !host->managed ? host : nullptr;
}

dz_value getMultitouchSupported(dz_value stage) {
    return dz_bool(touchStage(stage) != nullptr);
}

dz_value getMultitouchActive(dz_value stage) {
    StageHost* host = touchStage(stage);
    // Reading the flag needs a touch stage, so a managed stage answers false whatever its field
    // holds.
    return dz_bool(host && host->multitouchActive);
}

dz_value setMultitouchActive(dz_value stage, dz_value active) {
    // Touch mode changes go through input::setTouchMode rather than writing the field here.
    if (StageHost* host = touchStage(stage)) diz::input::setTouchMode(*host, dz_to_bool(active));
    return dz_null();
}

} // namespace

using diz::native::prim;

// Registers each primitive under the name the program calls it by.
DIZ_PRIMITIVE_TABLE(
    stage, prim<&setStageHandler>("diz_set_stage_handler"), prim<&renderStage>("diz_render_stage"),
    prim<&getFocusId>("diz_stage_get_focus_id"), prim<&setFocus>("diz_stage_set_focus"),
    prim<&getFocusRect>("diz_stage_get_focus_rect"), prim<&setFocusRect>("diz_stage_set_focus_rect"),
    prim<&isOpenGL>("diz_stage_is_opengl"), prim<&getStageWidth>("diz_stage_get_stage_width"),
    prim<&getStageHeight>("diz_stage_get_stage_height"), prim<&getDpiScale>("diz_stage_get_dpi_scale"),
    prim<&getScaleMode>("diz_stage_get_scale_mode"), prim<&setScaleMode>("diz_stage_set_scale_mode"),
    prim<&getAlign>("diz_stage_get_align"), prim<&setAlign>("diz_stage_set_align"),
    prim<&getQuality>("diz_stage_get_quality"), prim<&setQuality>("diz_stage_set_quality"),
    prim<&getDisplayState>("diz_stage_get_display_state"),
    prim<&setDisplayState>("diz_stage_set_display_state"), prim<&setNextWake>("diz_stage_set_next_wake"),
    prim<&requestRender>("diz_stage_request_render"), prim<&showCursor>("diz_stage_show_cursor"),
    prim<&setFixedOrientation>("diz_stage_set_fixed_orientation"),
    prim<&getOrientation>("diz_stage_get_orientation"),
    prim<&getMultitouchSupported>("diz_stage_get_multitouch_supported"),
    prim<&getMultitouchActive>("diz_stage_get_multitouch_active"),
    prim<&setMultitouchActive>("diz_stage_set_multitouch_active"))
