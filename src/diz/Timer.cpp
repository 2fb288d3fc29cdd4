#include "diz/Timer.h"
#include "diz/Loader.h"

namespace diz {

DZ_MEMBERS(Timer){
    DZ_FIELD(Timer, mTime),
    DZ_FIELD(Timer, mFireAt),
    DZ_FIELD(Timer, mRunning),
    DZ_FIELD(Timer, run),
    DZ_METHOD(Timer, stop),
    DZ_METHOD(Timer, dizCheck),
    DZ_STATIC(Timer, sRunningTimers),
    DZ_STATIC(Timer, diz_time_stamp),
    DZ_STATIC_OP(Timer, stamp),
    DZ_STATIC_OP(Timer, GetMS),
    DZ_STATIC_OP(Timer, dizCheckTimers),
    DZ_STATIC_OP(Timer, dizNextWake),
    DZ_STATIC_OP(Timer, delay),
};
DZ_DEFINE_CLASS(Timer, "diz.Timer", nullptr, &Timer::boot, double);

namespace {

// The shortest step between two firings of one timer, in milliseconds, for intervals that would not
// move its due time on at all.
constexpr double minimumStep = 1;

dz::Array<Timer*>& runningTimers() {
    if (!Timer::sRunningTimers) Timer::sRunningTimers = new dz::Array<Timer*>();
    return *Timer::sRunningTimers;
}

double clockSeconds() {
    return dz::toFloat(dz::call(Timer::diz_time_stamp));
}

} // namespace

void Timer::boot() {
    sRunningTimers = new dz::Array<Timer*>();
    diz_time_stamp = dz::Value(Loader::load("diz_time_stamp", 0));
}

Timer::Timer(double time)
    : mTime(time), run(dz::makeClosure([](std::span<const dz::Value>) { return dz::Value(); })) {
    runningTimers().items.push_back(this);
    mFireAt = GetMS() + mTime;
    mRunning = true;
}

double Timer::stamp() {
    return clockSeconds();
}

double Timer::GetMS() {
    return stamp() * 1000;
}

// One run per check at most: a late timer catches up one interval per check. An interval of zero or
// less would leave the due time where it is and fire again for it at once, so such a timer is next due
// a little after now.
void Timer::dizCheck(double now) {
    if (!(mFireAt <= now)) return;
    double next = mFireAt + mTime;
    mFireAt = next > mFireAt ? next : now + minimumStep;
    dz::call(dz::Value(static_cast<dz::Object*>(run)));
}

void Timer::dizCheckTimers() {
    double now = GetMS();
    auto& timers = runningTimers().items;
    for (size_t i = 0; i < timers.size(); ++i)
        if (Timer* timer = timers[i]) timer->dizCheck(now);
}

double Timer::dizNextWake(double limit) {
    double now = clockSeconds() * 1000;
    double answer = limit;
    auto& timers = runningTimers().items;
    for (size_t i = 0, n = timers.size(); i < n; ++i) {
        Timer* timer = timers[i];
        if (!timer) continue;
        double sleep = timer->mFireAt - now;
        if (sleep < answer) {
            if (sleep < 0) return 0;
            answer = sleep;
        }
    }
    return answer;
}

void Timer::stop() {
    if (!mRunning) return;
    mRunning = false;
    auto& timers = runningTimers().items;
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (*it == this) {
            timers.erase(it);
            return;
        }
    }
}

Timer* Timer::delay(dz::Function* callback, int32_t time) {
    auto* timer = new Timer(time);
    timer->run = dz::makeClosure([timer, callback](std::span<const dz::Value>) {
        timer->stop();
        dz::call(dz::Value(static_cast<dz::Object*>(callback)));
        return dz::Value();
    });
    return timer;
}

} // namespace diz
