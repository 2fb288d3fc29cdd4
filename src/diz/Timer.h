#pragma once
#include "dizrt/Array.h"
#include "dizrt/Members.h"

namespace diz {

// A repeating timer on the engine clock, and the home of that clock. Running timers fire when the
// stage polls; the stage also asks them how long it may sleep.
class Timer : public dz::Object {
    DZ_CLASS(Timer)
public:
    explicit Timer(dz::EmptyTag e) : Object(e) {}
    explicit Timer(double time);

    virtual void stop();
    virtual void dizCheck(double now);

    static double stamp();
    static double GetMS();
    static void dizCheckTimers();
    static double dizNextWake(double limit);
    static Timer* delay(dz::Function* callback, int32_t time);
    static void boot();

    double mTime;
    double mFireAt;
    bool mRunning;
    dz::Function* run;

    static inline dz::Array<Timer*>* sRunningTimers = nullptr;
    static inline dz::Value diz_time_stamp;
};

} // namespace diz
