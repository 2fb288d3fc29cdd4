// Weak references: an id per recorded object, answered with the object until it is reclaimed.
#include "core/Primitives.h"
#include "dizrt/PlainAllocator.h"

namespace {

// The cells live apart from the table, so its block can be plain memory, which does not point one past
// its end at the program's objects.
dz::PlainVector<dz_weak*>& slots() {
    static dz::PlainVector<dz_weak*> table;
    return table;
}

dz_value weakRefCreate(dz_value holder, dz_value object) {
    slots().push_back(dz_weak_new(object));
    return dz_int(static_cast<int32_t>(slots().size() - 1));
}

dz_value weakRefGet(dz_value id) {
    int32_t index = dz_to_int(id);
    if (index < 0 || static_cast<size_t>(index) >= slots().size()) return dz_null();
    return dz_weak_get(slots()[index]);
}

} // namespace

DIZ_PRIMITIVE_TABLE(weakRef, diz::native::prim<&weakRefCreate>("diz_weak_ref_create"),
                    diz::native::prim<&weakRefGet>("diz_weak_ref_get"))
