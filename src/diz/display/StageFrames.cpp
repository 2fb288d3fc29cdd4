#include "diz/Timer.h"
#include "diz/display/Stage.h"
#include "diz/events/Event.h"

namespace diz::display {

namespace {

// The wake-up time when nothing is due, in seconds (about ten years).
constexpr double noWake = 315000000.0;
// The wake-up time while sounds or loads are pending, active or not pausing; and inactive, pausing.
constexpr double pendingWake = 0.02;
constexpr double pendingWakePaused = 0.5;

// Sound channels and URL loads, polled between the timers and the frame. Their classes report here
// once they are part of the engine; until then nothing is ever pending.
void pollWork() {}
bool workPending() {
    return false;
}

} // namespace

void Stage::dizPollTimers() {
    Timer::dizCheckTimers();
    pollWork();
    dizCheckRender();
}

// A late poll moves every later frame; missed frames are not caught up.
void Stage::dizCheckRender() {
    if (!(frameRate > 0)) return;
    double now = Timer::stamp();
    if (now < dizLastRender + dizFramePeriod) return;
    dizLastRender = now;
    if (renderRequest)
        dz::call(dz::Value(renderRequest));
    else
        dizRender(true);
}

void Stage::dizRender(bool sendEnterFrame) {
    if (!active) return;
    if (sendEnterFrame) dizBroadcast(new events::Event(events::Event::ENTER_FRAME));
    if (dizInvalid) {
        dizInvalid = false;
        dizBroadcast(new events::Event(events::Event::RENDER));
    }
    dz::call(diz_render_stage, {dizHandle});
}

void Stage::invalidate() {
    dizInvalid = true;
}

double Stage::dizSetFrameRate(double rate) {
    frameRate = rate;
    dizFramePeriod = rate > 0 ? 1 / rate : rate;
    return rate;
}

void Stage::dizSetActive(bool value) {
    if (value == active) return;
    active = value;
    if (!value) dizLastRender = Timer::stamp();
    dizBroadcast(new events::Event(value ? events::Event::ACTIVATE : events::Event::DEACTIVATE));
    if (value) dizPollTimers();
}

double Stage::dizUpdateNextWake() {
    double wake = Timer::dizNextWake(noWake * 1000) / 1000;
    if (wake > pendingWake && workPending())
        wake = active || !pauseWhenDeactivated ? pendingWake : pendingWakePaused;
    wake = dizNextFrameDue(wake);
    dz::call(diz_stage_set_next_wake, {dizHandle, wake});
    return wake;
}

// An overdue frame gives a time below zero, passed on as it is.
double Stage::dizNextFrameDue(double wake) {
    if (!((active || !pauseWhenDeactivated) && frameRate > 0)) return wake;
    double next = dizLastRender + dizFramePeriod - Timer::stamp() - dizEarlyWakeup;
    return next < wake ? next : wake;
}

} // namespace diz::display
