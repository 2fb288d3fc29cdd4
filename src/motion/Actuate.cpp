#include "motion/Actuate.h"
#include "diz/Lib.h"
#include "diz/display/MovieClip.h"
#include "diz/display/Stage.h"
#include "diz/events/Event.h"
#include "dizrt/CollectedAllocator.h"
#include "dizrt/Function.h"
#include "motion/Actuator.h"

namespace motion {

DZ_MEMBERS(Actuate){
    DZ_STATIC_OP(Actuate, tween),
};
DZ_DEFINE_CLASS(Actuate, "motion.Actuate", nullptr, nullptr);

namespace {

// Static storage is scanned by the collector, so the list keeps its tweens and their targets alive.
dz::CollectedVector<Actuator*> running;
bool listening = false;

double now() {
    return diz::Lib::getTimer() / 1000.0;
}

// Tweens made during a frame (by completion handlers) wait for the next one. Tweens that ended or
// were stopped are dropped at the start of a frame, so a handler that throws leaves the list sound.
dz::Value advance(std::span<const dz::Value>) {
    std::erase_if(running, [](Actuator* a) { return !a->running(); });
    double time = now();
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (running[i]->running()) running[i]->update(time);
    return dz::Value();
}

void listenToFrames() {
    if (listening) return;
    // The root clip is on the stage once the window is ready; before that only the stage itself can say
    // whether there is one (it throws when there is none).
    diz::display::Stage* stage = diz::Lib::dizGetCurrent()->dizGetStage();
    if (!stage) stage = diz::Lib::dizGetStage();
    stage->addEventListener(diz::events::Event::ENTER_FRAME, dz::Value(dz::makeClosure(&advance)));
    listening = true;
}

} // namespace

Actuator* Actuate::tween(dz::Object* target, double duration, dz::Object* properties) {
    listenToFrames();
    auto* actuator = new Actuator(target, duration, properties, now());
    for (Actuator* older : running)
        if (older->target() == target) older->stopProperties(*actuator);
    if (!(duration > 0)) actuator->finishNow();
    running.push_back(actuator);
    return actuator;
}

} // namespace motion
