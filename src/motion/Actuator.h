#pragma once
#include "dizrt/Array.h"
#include "dizrt/Members.h"
#include <gc/gc_allocator.h>
#include <vector>

namespace motion {

class Expo;

// One tween: named numeric properties of a target moved from where they stand when it starts to the
// end values it was given, over its duration, along its easing equation. It is also the handle that
// the maker of the tween adjusts.
class Actuator : public dz::Object {
    DZ_CLASS(Actuator)
public:
    explicit Actuator(dz::EmptyTag e) : Object(e) {}
    Actuator(dz::Object* target, double duration, dz::Object* properties, double now);

    Actuator* ease(Expo* equation);
    Actuator* delay(double seconds);
    Actuator* onComplete(dz::Value handler, dz::ArrayBase* parameters);

    // Moves the properties to where the clock says; at the end, completes and stops.
    void update(double now);
    // Writes the end values at once, for a tween without duration; its completion waits for a frame.
    void finishNow();
    // Stops moving the named properties; a tween left with none stops and never completes.
    void stopProperties(const Actuator& newer);

    bool running() const { return !stopped_; }
    dz::Object* target() const { return target_; }

private:
    struct Property {
        dz::String name;
        double start;
        double end;
    };
    using Properties = std::vector<Property, gc_allocator<Property>>;

    void readStartValues();
    void write(double eased);
    void writeEnd();
    bool names(std::string_view name) const;
    bool hasVisible() const;
    void complete();

    dz::Object* target_;
    double duration_;
    double madeAt_;
    double delay_;
    Expo* ease_;
    dz::Value handler_;
    dz::ArrayBase* parameters_;
    Properties properties_;
    bool started_;
    bool ended_;
    bool stopped_;
};

} // namespace motion
