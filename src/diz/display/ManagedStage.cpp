/*
 * Builds a stage whose loop is driven by the host. Boot loads the two native entry points. The
 * constructor creates the native stage node through one of them and installs do-nothing hooks. The
 * host feeds event records through pumpEvent, which hands each record to the native library with
 * this stage's handle; resize and sendQuit just build such records. Whenever the stage processes
 * an event, it first polls timers and then reports the resulting wake value to setNextWake. Every
 * render is bracketed by beginRender and endRender.
 */
#include "diz/display/ManagedStage.h"
#include "dizrt/Record.h"

namespace diz::display {

DZ_MEMBERS(ManagedStage){
    DZ_FIELD(ManagedStage, beginRender),
    DZ_FIELD(ManagedStage, endRender),
    DZ_FIELD(ManagedStage, setNextWake),
    DZ_METHOD(ManagedStage, pumpEvent),
    DZ_METHOD(ManagedStage, resize),
    DZ_METHOD(ManagedStage, sendQuit),
    DZ_METHOD(ManagedStage, dizDoProcessStageEvent),
    DZ_METHOD(ManagedStage, dizRender),
    DZ_STATIC(ManagedStage, etUnknown),
    DZ_STATIC(ManagedStage, etKeyDown),
    DZ_STATIC(ManagedStage, etChar),
    DZ_STATIC(ManagedStage, etKeyUp),
    DZ_STATIC(ManagedStage, etMouseMove),
    DZ_STATIC(ManagedStage, etMouseDown),
    DZ_STATIC(ManagedStage, etMouseClick),
    DZ_STATIC(ManagedStage, etMouseUp),
    DZ_STATIC(ManagedStage, etResize),
    DZ_STATIC(ManagedStage, etPoll),
    DZ_STATIC(ManagedStage, etQuit),
    DZ_STATIC(ManagedStage, etFocus),
    DZ_STATIC(ManagedStage, etShouldRotate),
    DZ_STATIC(ManagedStage, etDestroyHandler),
    DZ_STATIC(ManagedStage, etRedraw),
    DZ_STATIC(ManagedStage, etTouchBegin),
    DZ_STATIC(ManagedStage, etTouchMove),
    DZ_STATIC(ManagedStage, etTouchEnd),
    DZ_STATIC(ManagedStage, etTouchTap),
    DZ_STATIC(ManagedStage, etChange),
    DZ_STATIC(ManagedStage, efLeftDown),
    DZ_STATIC(ManagedStage, efShiftDown),
    DZ_STATIC(ManagedStage, efCtrlDown),
    DZ_STATIC(ManagedStage, efAltDown),
    DZ_STATIC(ManagedStage, efCommandDown),
    DZ_STATIC(ManagedStage, efMiddleDown),
    DZ_STATIC(ManagedStage, efRightDown),
    DZ_STATIC(ManagedStage, efLocationRight),
    DZ_STATIC(ManagedStage, efPrimaryTouch),
    DZ_STATIC(ManagedStage, diz_managed_stage_create),
    DZ_STATIC(ManagedStage, diz_managed_stage_pump_event),
};
// The two int32_t types match the width and height of the main constructor.
DZ_DEFINE_CLASS(ManagedStage, "diz.display.ManagedStage", &Stage::info, &ManagedStage::boot, int32_t,
                int32_t);

namespace {

// Each call builds a new closure that ignores its arguments and returns an empty value.
dz::Function* doNothing() {
    return dz::makeClosure([](std::span<const dz::Value>) { return dz::Value(); });
}

// Runs inside the base-class initializer, because Stage needs the native handle as its first
// argument.
dz::Value managedNode(int32_t width, int32_t height) {
    return dz::call(ManagedStage::diz_managed_stage_create, {width, height});
}

} // namespace

void ManagedStage::boot() {
    // The constructor calls this slot through managedNode, so it has to be loaded before the first
    // ManagedStage is built.
    diz_managed_stage_create = dz::Value(Loader::load("diz_managed_stage_create", 2));
    diz_managed_stage_pump_event = dz::Value(Loader::load("diz_managed_stage_pump_event", 2));
}

// Each hook gets its own do-nothing closure, so dizRender and dizDoProcessStageEvent can call them
// without checking for null.
ManagedStage::ManagedStage(int32_t width, int32_t height)
    : Stage(managedNode(width, height), width, height), beginRender(doNothing()), endRender(doNothing()),
      setNextWake(doNothing()) {}

void ManagedStage::pumpEvent(dz::Object* record) {
    // The record goes out as a runtime value, next to this stage's native handle.
    dz::call(diz_managed_stage_pump_event, {dizHandle, dz::Value(record)});
}

// Resizing is sent as an event record, not applied directly; resize(800, 600) pumps {type: 8, x:
// 800, y: 600}.
void ManagedStage::resize(int32_t width, int32_t height) {
    auto* record = new dz::Record();
    record->set("type", etResize);
    record->set("x", width);
    record->set("y", height);
    pumpEvent(record);
}

// The record carries only the type field, etQuit (10).
void ManagedStage::sendQuit() {
    auto* record = new dz::Record();
    record->set("type", etQuit);
    pumpEvent(record);
}

// Every record first polls, whatever its type; a poll record therefore polls twice.
double ManagedStage::dizDoProcessStageEvent(dz::Object* record) {
    dizPollTimers();
    double wake = Stage::dizDoProcessStageEvent(record);
    // The host hears the wake value unchanged, and it is also returned to the caller.
    dz::call(dz::Value(setNextWake), {wake});
    return wake;
}

void ManagedStage::dizRender(bool sendEnterFrame) {
    // beginRender runs before the base render and endRender after it, whether or not enter-frame
    // is sent.
    dz::call(dz::Value(beginRender));
    Stage::dizRender(sendEnterFrame);
    dz::call(dz::Value(endRender));
}

} // namespace diz::display
