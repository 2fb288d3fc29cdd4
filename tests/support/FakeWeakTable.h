/*
 * While an instance lives, swaps the two weak-reference primitive slots for closures over arrays
 * the test owns, and puts the saved functions back when it is destroyed. Create appends the holder
 * and the object and answers the new index as the id; get counts its calls and answers
 * objects[id].
 */
#pragma once
#include "diz/utils/WeakRef.h"
#include "dizrt/Array.h"

namespace testsupport {

// Replaces the weak-reference primitives with a table the test controls: ids index `objects`, and
// `reclaim` makes an id answer null as if the collector had taken its object.
class FakeWeakTable {
public:
    FakeWeakTable()
        : objects(new dz::ValueArray()), holders(new dz::ValueArray()), gets(new dz::IntArray{0}),
          savedCreate(diz::utils::WeakRef::diz_weak_ref_create),
          savedGet(diz::utils::WeakRef::diz_weak_ref_get) {
        auto* objectList = objects;
        auto* holderList = holders;
        auto* getCount = gets;
        diz::utils::WeakRef::diz_weak_ref_create = dz::makeClosure([=](std::span<const dz::Value> args) {
            holderList->push(dz::arg(args, 0));
            objectList->push(dz::arg(args, 1));
            return dz::Value(objectList->length() - 1);
        });
        diz::utils::WeakRef::diz_weak_ref_get = dz::makeClosure([=](std::span<const dz::Value> args) {
            // The counter lives in a one-item IntArray so the closure can bump it through a
            // captured pointer.
            ++getCount->items[0];
            return objectList->get(dz::toInt(dz::arg(args, 0)));
        });
    }
    ~FakeWeakTable() {
        diz::utils::WeakRef::diz_weak_ref_create = savedCreate;
        diz::utils::WeakRef::diz_weak_ref_get = savedGet;
    }
    FakeWeakTable(const FakeWeakTable&) = delete;
    FakeWeakTable& operator=(const FakeWeakTable&) = delete;

    // Writes null at id, so later gets answer null, while holders keeps its entry.
    void reclaim(int32_t id) { objects->set(id, dz::Value()); }
    void reclaimAll() {
        for (int32_t id = 0; id < objects->length(); ++id)
            reclaim(id);
    }
    int32_t getCalls() const { return gets->items[0]; }

    dz::ValueArray* objects;
    dz::ValueArray* holders;

private:
    dz::IntArray* gets;
    dz::Value savedCreate;
    dz::Value savedGet;
};

} // namespace testsupport
