/*
 * Binds the two native weak-reference primitives at boot, then holds an object either strongly or
 * as an id those primitives issue. get resolves the id on each call and forgets it once the object
 * is reported gone.
 */
#include "diz/utils/WeakRef.h"
#include "diz/Loader.h"

namespace diz::utils {

DZ_MEMBERS(WeakRef){
    DZ_FIELD(WeakRef, hardRef),
    DZ_FIELD(WeakRef, weakRef),
    DZ_METHOD(WeakRef, get),
    DZ_METHOD(WeakRef, toString),
    DZ_STATIC(WeakRef, diz_weak_ref_create),
    DZ_STATIC(WeakRef, diz_weak_ref_get),
};
DZ_DEFINE_CLASS(WeakRef, "diz.utils.WeakRef", nullptr, &WeakRef::boot, dz::Value, dz::Opt<bool>);

void WeakRef::boot() {
    diz_weak_ref_create = Loader::load("diz_weak_ref_create", 2);
    diz_weak_ref_get = Loader::load("diz_weak_ref_get", 1);
}

// weakRef starts at -1, the value get treats as holding nothing; weak defaults to true, so only an
// explicit false keeps a hard reference.
WeakRef::WeakRef(dz::Value object, dz::Opt<bool> weak) : weakRef(-1) {
    if (weak.or_(true))
        weakRef = dz::toInt(dz::call(diz_weak_ref_create, {dz::Value(this), object}));
    else
        hardRef = object;
}

dz::Value WeakRef::get() {
    if (!hardRef.isNull()) return hardRef;
    if (weakRef < 0) return dz::Value();
    dz::Value object = dz::call(diz_weak_ref_get, {dz::Value(weakRef)});
    // Once the object is gone, -1 makes later calls return null without asking the native side.
    if (object.isNull()) weakRef = -1;
    return object;
}

// Only a weak holder has no object of its own to show, so it shows its id instead.
dz::String WeakRef::toString() {
    if (!hardRef.isNull()) return dz::toText(hardRef);
    return dz::String("WeakRef(") + dz::String::fromInt(weakRef) + ")";
}

} // namespace diz::utils
