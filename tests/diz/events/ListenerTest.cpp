/*
 * Tests the listener record: serial numbers drawn from the static counter sIDs, the Is match on
 * handler and capture flag, and what the record exposes by name. Target registers two methods so
 * that getFieldByName returns bound method values to use as handlers.
 */
#include "diz/events/Listener.h"
#include "diz/events/Event.h"
#include "dizrt/Registry.h"
#include <gtest/gtest.h>

namespace {

using diz::events::Listener;

class Target : public dz::Object {
    DZ_CLASS(Target)
public:
    explicit Target(dz::EmptyTag e) : Object(e) {}
    Target() = default;
    void first(diz::events::Event*) {}
    void second(diz::events::Event*) {}
};

DZ_MEMBERS(Target){DZ_METHOD(Target, first), DZ_METHOD(Target, second)};
DZ_DEFINE_CLASS(Target, "test.Target", nullptr, nullptr);

TEST(Listener, RecordsTakeIncreasingSerialNumbers) {
    // Each construction takes the current sIDs and advances it by one, so two records get next and
    // next plus one.
    int32_t next = Listener::sIDs;
    auto* a = new Listener(dz::Value(), false, 3);
    auto* b = new Listener(dz::Value(), true, 0);
    EXPECT_EQ(a->mID, next);
    EXPECT_EQ(b->mID, next + 1);
    EXPECT_EQ(Listener::sIDs, next + 2);
    EXPECT_EQ(a->mPriority, 3);
    EXPECT_TRUE(b->mUseCapture);
}

TEST(Listener, IsComparesTheHandlerByEqualityAndTheCaptureFlag) {
    auto* t = new Target();
    auto* record = new Listener(t->getFieldByName("first"), false, 0);
    EXPECT_TRUE(record->Is(t->getFieldByName("first"), false));
    EXPECT_FALSE(record->Is(t->getFieldByName("first"), true));
    EXPECT_FALSE(record->Is(t->getFieldByName("second"), false));
    // The same method bound to another instance does not match. A null handler matches only a
    // record that also holds null.
    EXPECT_FALSE(record->Is((new Target())->getFieldByName("first"), false));
    EXPECT_FALSE(record->Is(dz::Value(), false));
    auto* nullRecord = new Listener(dz::Value(), false, 0);
    EXPECT_TRUE(nullRecord->Is(dz::Value(), false));
    EXPECT_FALSE(nullRecord->Is(t->getFieldByName("first"), false));
}

TEST(Listener, ByNameMembersHideTheHandlerFromTheFieldList) {
    auto* t = new Target();
    dz::Value args[] = {t->getFieldByName("first"), true, 4.8};
    auto* record = static_cast<Listener*>(dz::createInstance(dz::findClass("diz.events.Listener"), args));
    EXPECT_TRUE(record->mUseCapture);
    // The priority 4.8 is truncated to 4.
    EXPECT_EQ(record->mPriority, 4);
    auto* names = new dz::StringArray();
    record->listFieldNames(names);
    // The handler field mListner is left out of the list, yet it still reads and writes by name.
    ASSERT_EQ(names->length(), 3);
    EXPECT_EQ(names->items[0], std::string_view("mID"));
    EXPECT_EQ(names->items[1], std::string_view("mPriority"));
    EXPECT_EQ(names->items[2], std::string_view("mUseCapture"));
    EXPECT_TRUE(dz::valuesEqual(record->getFieldByName("mListner"), t->getFieldByName("first")));
    record->setFieldByName("mListner", dz::Value());
    EXPECT_TRUE(record->mListner.isNull());
    EXPECT_GT(dz::toInt(dz::getClassField(&Listener::info, "sIDs")), 1);
}

} // namespace
