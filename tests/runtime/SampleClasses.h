#pragma once
#include "dizrt/Members.h"

// Small classes shaped like the engine's: an event-like base with a read-only property over an unread
// storage field, a derived class overriding the getter and `clone`, and a dispatcher-like class whose
// target is typed by an interface.
namespace sample {

class Source {
public:
    virtual ~Source() = default;
};

class Signal : public dz::Object {
    DZ_CLASS(Signal)
public:
    explicit Signal(dz::EmptyTag e) : Object(e) {}
    Signal(dz::String type, dz::Opt<int32_t> detail);

    virtual dz::String dizGetType() { return _type; }
    virtual dz::Object* dizGetTarget() { return _target; }
    virtual dz::Object* dizSetTarget(dz::Object* value);
    virtual double dizGetAlpha() { return alpha; }
    virtual double dizSetAlpha(double value);
    virtual Signal* clone() { return new Signal(_type, {}); }
    static dz::String shout(dz::String text) { return text + "!"; }
    static void boot();

    dz::String type;
    dz::Object* target;
    double alpha;
    dz::String _type;
    dz::Object* _target;
    int32_t detail;
    bool flag;
    dz::Function* onFire;
    int32_t setterCalls;

    static inline dz::String ENTER_FRAME;
    static inline int32_t LIMIT;
};

class PointerSignal : public Signal {
    DZ_CLASS(PointerSignal)
public:
    explicit PointerSignal(dz::EmptyTag e) : Signal(e) {}
    PointerSignal(dz::String type, double x) : Signal(type, {}), x(x) {}

    dz::String dizGetType() override { return dz::String("pointer:") + _type; }
    Signal* clone() override { return new PointerSignal(_type, x); }
    // Hides the base's field of the same name: reads find this, writes pass on to the field.
    dz::String detail() { return dz::String("method"); }

    double x;
};

class Relay : public dz::Object, public Source {
    DZ_CLASS(Relay)
public:
    explicit Relay(dz::EmptyTag e) : Object(e) {}
    explicit Relay(Source* target) : dizTarget(target) {}

    Source* dizTarget;
    dz::Value dizEventMap;
};

extern const dz::ClassInfo sourceInfo;

// Registers the sample classes and runs their static initialisations, once per test program.
void registerSamples();

} // namespace sample
