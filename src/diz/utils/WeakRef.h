#pragma once
#include "dizrt/Members.h"

namespace diz::utils {

// Holds one object strongly, or weakly through an id that the native library issues for it.
class WeakRef : public dz::Object {
    DZ_CLASS(WeakRef)
public:
    explicit WeakRef(dz::EmptyTag e) : Object(e) {}
    explicit WeakRef(dz::Value object, dz::Opt<bool> weak = {});

    virtual dz::Value get();
    dz::String toString() override;

    static void boot();

    dz::Value hardRef;
    int32_t weakRef;

    static inline dz::Value diz_weak_ref_create;
    static inline dz::Value diz_weak_ref_get;
};

} // namespace diz::utils
