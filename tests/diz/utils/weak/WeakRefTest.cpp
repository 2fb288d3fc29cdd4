/*
 * Tests WeakRef holders. A strong holder keeps its value in hardRef with weakRef at -1. A weak
 * holder registers its object through the class fields diz_weak_ref_create and diz_weak_ref_get
 * and keeps the returned id in weakRef. WithoutPrimitives unbinds both fields for its scope, and
 * testsupport::FakeWeakTable supplies a table whose ids, get count and reclaim the tests use. The
 * last two tests run against the native table, including a collection that clears the holder.
 */
#include "diz/utils/WeakRef.h"
#include "diz/events/Event.h"
#include "dizrt/Registry.h"
#include "dizrt/Thrown.h"
#include "support/FakeWeakTable.h"
#include "support/OnRegisteredThread.h"
#include <gtest/gtest.h>

namespace {

using diz::utils::WeakRef;

std::string text(const dz::Value& v) {
    return std::string(dz::toText(v).view());
}

// Unbound primitives, so any native call would throw.
struct WithoutPrimitives {
    // Saving the bindings before clearing them lets the destructor restore them even when a test
    // fails part-way.
    WithoutPrimitives() : create(WeakRef::diz_weak_ref_create), get(WeakRef::diz_weak_ref_get) {
        WeakRef::diz_weak_ref_create = dz::Value();
        WeakRef::diz_weak_ref_get = dz::Value();
    }
    ~WithoutPrimitives() {
        WeakRef::diz_weak_ref_create = create;
        WeakRef::diz_weak_ref_get = get;
    }
    dz::Value create, get;
};

TEST(WeakRef, StrongHoldersNeverAskTheNativeLibrary) {
    WithoutPrimitives unbound;
    // With Opt<bool>{true, false} the holder stores the value in hardRef and never calls a
    // primitive, so this works while both are unbound.
    auto* ofNull = new WeakRef(dz::Value(), dz::Opt<bool>{true, false});
    EXPECT_TRUE(ofNull->get().isNull());
    EXPECT_EQ(ofNull->weakRef, -1);
    auto* object = new diz::events::Event("x");
    auto* strong = new WeakRef(object, dz::Opt<bool>{true, false});
    EXPECT_EQ(strong->get().object(), object);
    EXPECT_EQ(strong->weakRef, -1);
    EXPECT_EQ(text(strong), "[Event type=x bubbles=false cancelable=false]");
}

TEST(WeakRef, WeakHoldersFailWhenThePrimitivesAreUnbound) {
    WithoutPrimitives unbound;
    try {
        new WeakRef(new diz::events::Event("x"));
        FAIL();
    } catch (const dz::Thrown& t) {
        // A weak holder needs the create primitive, and calling the unbound one throws this text.
        EXPECT_EQ(text(t.value()), "Null Function Pointer");
    }
}

TEST(WeakRef, AWeakHolderAnswersItsObjectUntilReclaimedThenStopsAsking) {
    testsupport::FakeWeakTable table;
    auto* object = new diz::events::Event("x");
    auto* holder = new WeakRef(object);
    EXPECT_TRUE(holder->hardRef.isNull());
    EXPECT_EQ(holder->weakRef, 0);
    EXPECT_EQ(table.holders->get(0).object(), holder);
    EXPECT_EQ(holder->get().object(), object);
    EXPECT_EQ(holder->get().object(), object);
    // Each get asks the table once, so two gets while alive give 2 calls.
    EXPECT_EQ(table.getCalls(), 2);

    table.reclaim(0);
    EXPECT_TRUE(holder->get().isNull());
    EXPECT_EQ(holder->weakRef, -1);
    EXPECT_TRUE(holder->get().isNull());
    // After reclaim the first get sees null and sets weakRef to -1; the next get does not ask
    // again, so the count stays 3.
    EXPECT_EQ(table.getCalls(), 3);
}

TEST(WeakRef, TheWeakFlagDefaultsToTrue) {
    testsupport::FakeWeakTable table;
    auto* object = new diz::events::Event("x");
    EXPECT_EQ((new WeakRef(object))->weakRef, 0);
    // An empty Opt behaves like an omitted flag, and ids run 0, 1, 2 as each holder registers;
    // createInstance with only the object registers weakly too.
    EXPECT_EQ((new WeakRef(object, dz::Opt<bool>{}))->weakRef, 1);
    dz::Value args[] = {object};
    auto* byName = static_cast<WeakRef*>(dz::createInstance(&WeakRef::info, args));
    EXPECT_EQ(byName->weakRef, 2);
    EXPECT_TRUE(byName->hardRef.isNull());
}

TEST(WeakRef, TextOfAWeakHolderShowsItsId) {
    testsupport::FakeWeakTable table;
    // Five entries are taken first, so the new holder receives id 5.
    for (int i = 0; i < 5; ++i)
        table.objects->push(dz::Value());
    EXPECT_EQ(text(new WeakRef(new diz::events::Event("x"))), "WeakRef(5)");
}

TEST(WeakRef, ANullIdFromTheNativeLibraryIsStoredAsZero) {
    testsupport::FakeWeakTable table;
    WeakRef::diz_weak_ref_create = dz::makeClosure([](std::span<const dz::Value>) { return dz::Value(); });
    EXPECT_EQ((new WeakRef(new diz::events::Event("x")))->weakRef, 0);
}

TEST(WeakRef, ByNameMembers) {
    auto* holder = new WeakRef(dz::Value(3), dz::Opt<bool>{true, false});
    auto* names = new dz::StringArray();
    holder->listFieldNames(names);
    ASSERT_EQ(names->length(), 2);
    EXPECT_EQ(names->items[0], std::string_view("hardRef"));
    EXPECT_EQ(names->items[1], std::string_view("weakRef"));
    holder->setFieldByName("weakRef", 7.9);
    EXPECT_EQ(holder->weakRef, 7);
    EXPECT_EQ(dz::toInt(dz::call(holder->getFieldByName("get"))), 3);

    // Read before the FakeWeakTable below rebinds the primitives, so it sees the default binding.
    dz::Value bound = dz::getClassField(&WeakRef::info, "diz_weak_ref_get");
    EXPECT_NE(dynamic_cast<dz::Function*>(bound.object()), nullptr);
    testsupport::FakeWeakTable table;
    dz::Value replacement = dz::makeClosure([](std::span<const dz::Value>) { return dz::Value(42); });
    dz::setClassField(&WeakRef::info, "diz_weak_ref_create", replacement);
    // The replacement create answers 42, which becomes the id.
    EXPECT_EQ((new WeakRef(dz::Value(1)))->weakRef, 42);
}

TEST(WeakRef, TheNativeTableAnswersALiveObject) {
    auto* object = new diz::events::Event("x");
    auto* holder = new WeakRef(object);
    EXPECT_GE(holder->weakRef, 0);
    EXPECT_EQ(holder->get().object(), object);
}

TEST(WeakRef, TheNativeTableLetsGoOfAnObjectNothingElseHolds) {
    WeakRef* holder = nullptr;
    testsupport::onRegisteredThread([&] { holder = new WeakRef(new diz::events::Event("x")); });
    ASSERT_GE(holder->weakRef, 0);
    bool cleared = false;
    // Collection may need several rounds, so up to five are tried; once the Event is gone get
    // answers null and weakRef drops to -1.
    for (int attempt = 0; attempt < 5 && !cleared; ++attempt) {
        dz::collect();
        testsupport::onRegisteredThread([&] { cleared = holder->get().isNull(); });
    }
    EXPECT_TRUE(cleared);
    EXPECT_EQ(holder->weakRef, -1);
}

} // namespace
