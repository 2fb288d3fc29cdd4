/*
 * Tests weak references made and read through two primitives loaded by name and argument count. A
 * reference is expected to answer its object while something else keeps the object reachable, and
 * null after collections once nothing does. Ids that were never handed out also answer null.
 */
#include "dizrt/Library.h"
#include "dizrt/Record.h"
#include "support/Collection.h"
#include <gtest/gtest.h>
#include <memory>

using support::collectionsUntil;
using support::onRegisteredThread;

namespace {

class WeakRefs : public testing::Test {
protected:
    // Like the creation in the first test, the lookup runs through onRegisteredThread.
    bool answersNull(int32_t id) {
        bool null = false;
        onRegisteredThread([&] { null = dz::call(get, {dz::Value(id)}).isNull(); });
        return null;
    }

    dz::Value create{dz::loadPrimitive("./diz", "diz_weak_ref_create", 2)};
    dz::Value get{dz::loadPrimitive("./diz", "diz_weak_ref_get", 1)};
};

TEST_F(WeakRefs, RecordsAnObjectWithoutKeepingItAlive) {
    int32_t id = -1;
    bool answered = false;
    onRegisteredThread([&] {
        // The object is made inside the lambda, so no reference to it outlives the lambda on this
        // thread.
        auto* object = new dz::Record();
        id = dz::toInt(dz::call(create, {dz::Value(new dz::Record()), dz::Value(object)}));
        answered = dz::call(get, {dz::Value(id)}).object() == object;
    });
    EXPECT_GE(id, 0);
    EXPECT_TRUE(answered);
    // The reference is expected to need at least one collection before it answers null.
    EXPECT_GT(collectionsUntil([&] { return answersNull(id); }), 0);
}

TEST_F(WeakRefs, AnObjectReferencedElsewhereIsAnsweredAfterCollections) {
    auto* object = new dz::Record();
    // The Root keeps the object reachable through the three collections below.
    dz::Root keep{dz::Value(object)};
    int32_t first = dz::toInt(dz::call(create, {dz::Value(), dz::Value(object)}));
    int32_t second = dz::toInt(dz::call(create, {dz::Value(), dz::Value(object)}));
    // Two references to the same object get distinct ids.
    EXPECT_NE(first, second);
    for (int i = 0; i < 3; ++i)
        dz::collect();
    EXPECT_EQ(dz::call(get, {dz::Value(first)}).object(), object);
    EXPECT_EQ(dz::call(get, {dz::Value(second)}).object(), object);
}

TEST_F(WeakRefs, UnknownIdsAnswerNull) {
    // A negative id, one beyond any handed out, a null and a string all answer null.
    for (const dz::Value& id : {dz::Value(-1), dz::Value(1 << 30), dz::Value(), dz::Value("x")})
        EXPECT_TRUE(dz::call(get, {id}).isNull());
}

} // namespace
