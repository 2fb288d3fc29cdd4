/*
 * Defines the sample classes' constructors, setters and static initialisation, and the member
 * tables through which the runtime reaches their properties, fields, methods and statics by name.
 * registerSamples registers all four class infos and runs Signal::boot once per program.
 */
#include "SampleClasses.h"
#include "dizrt/Registry.h"

namespace sample {

// An absent detail falls back to 7.
Signal::Signal(dz::String type, dz::Opt<int32_t> detail) : _type(type), detail(detail.or_(7)) {}

dz::Object* Signal::dizSetTarget(dz::Object* value) {
    return _target = value;
}

// Counting each call lets tests tell a write through the property from a direct write to the
// field.
double Signal::dizSetAlpha(double value) {
    ++setterCalls;
    return alpha = value;
}

void Signal::boot() {
    ENTER_FRAME = dz::String::constant("enterFrame");
    LIMIT = 10;
}

DZ_MEMBERS(Signal){
    DZ_PROPERTY_RO(Signal, type, dizGetType),
    DZ_PROPERTY(Signal, target, dizGetTarget, dizSetTarget),
    DZ_PROPERTY(Signal, alpha, dizGetAlpha, dizSetAlpha),
    DZ_FIELD(Signal, _type),
    DZ_FIELD(Signal, _target),
    DZ_FIELD(Signal, detail),
    DZ_FIELD(Signal, flag),
    DZ_FIELD(Signal, onFire),
    DZ_FIELD_UNLISTED(Signal, setterCalls),
    DZ_METHOD(Signal, clone),
    DZ_STATIC(Signal, ENTER_FRAME),
    DZ_STATIC(Signal, LIMIT),
    DZ_STATIC_OP(Signal, shout),
};
DZ_DEFINE_CLASS(Signal, "test.Signal", nullptr, &Signal::boot, dz::String, dz::Opt<int32_t>);

DZ_MEMBERS(PointerSignal){
    DZ_FIELD(PointerSignal, x),
    DZ_METHOD(PointerSignal, detail),
};
// Refers to Signal::info where Signal itself passes nullptr, and gives no boot function of its
// own.
DZ_DEFINE_CLASS(PointerSignal, "test.PointerSignal", &Signal::info, nullptr, dz::String, double);

DZ_MEMBERS(Relay){
    DZ_FIELD(Relay, dizEventMap),
    DZ_FIELD(Relay, dizTarget),
};
DZ_DEFINE_CLASS(Relay, "test.Relay", nullptr, nullptr, Source*);

const dz::ClassInfo sourceInfo = dz::makeInterfaceInfo<Source>("test.Source");

void registerSamples() {
    // A function-local static initialised by a lambda, so registration and boot run only on the
    // first call.
    static const bool done = [] {
        for (const dz::ClassInfo* info : {&Signal::info, &PointerSignal::info, &Relay::info, &sourceInfo})
            dz::registerClass(info);
        Signal::boot();
        return true;
    }();
    (void)done;
}

} // namespace sample
