/*
 * Tests the base event type through its direct accessors and through the runtime's by-name
 * interface. The tests cover construction defaults, how the two stop calls set the cancellation
 * flags, cloning, the text form, and how by-name reads and writes reach properties, backing
 * fields, constants and methods. Each test builds an event with new and reads it back through the
 * diz-prefixed getters, getFieldByName or toText.
 */
#include "diz/events/Event.h"
#include "diz/events/EventPhase.h"
#include "dizrt/Registry.h"
#include "dizrt/Thrown.h"
#include <gtest/gtest.h>

namespace {

using diz::events::Event;

std::string text(const dz::Value& v) {
    return std::string(dz::toText(v).view());
}

TEST(Event, NewEventIsAtTargetWithNoTargetsAndNotCancelled) {
    auto* e = new Event("enterFrame");
    EXPECT_EQ(text(e->dizGetType()), "enterFrame");
    EXPECT_FALSE(e->dizGetBubbles());
    EXPECT_FALSE(e->dizGetCancelable());
    // Phase 1 is AT_TARGET, as the constant checks at the end of this file confirm. An instance
    // made without the constructor reads 0 instead.
    EXPECT_EQ(e->dizGetEventPhase(), 1);
    EXPECT_TRUE(e->dizGetTarget().isNull());
    EXPECT_TRUE(e->dizGetCurrentTarget().isNull());
    EXPECT_FALSE(e->dizGetIsCancelled());
    EXPECT_FALSE(e->dizGetIsCancelledNow());
}

TEST(Event, StoppingActsOnlyOnCancelableEvents) {
    struct Case {
        bool cancelable;
        bool immediate;
        bool cancelled;
        bool cancelledNow;
    };
    // Only a cancelable event changes. stopPropagation sets the cancelled flag alone, and
    // stopImmediatePropagation sets both flags; on a non-cancelable event neither call has any
    // effect.
    for (Case c : {Case{false, false, false, false}, Case{false, true, false, false},
                   Case{true, false, true, false}, Case{true, true, true, true}}) {
        auto* e = new Event("keyDown", true, c.cancelable);
        if (c.immediate)
            e->stopImmediatePropagation();
        else
            e->stopPropagation();
        EXPECT_EQ(e->dizGetIsCancelled(), c.cancelled) << c.cancelable << c.immediate;
        EXPECT_EQ(e->dizGetIsCancelledNow(), c.cancelledNow) << c.cancelable << c.immediate;
    }
}

TEST(Event, CloneStartsFreshWithTheSameTypeAndFlags) {
    auto* e = new Event("change", true, true);
    e->stopImmediatePropagation();
    e->dizSetTarget(e);
    e->dizSetCurrentTarget(e);
    e->dizSetPhase(2);
    // The clone keeps type, bubbles and cancelable but none of the dispatch state. The phase set
    // to 2 goes back to 1, both targets go back to null and both cancellation flags go back to
    // false.
    Event* copy = e->clone();
    EXPECT_NE(copy, e);
    EXPECT_EQ(copy->classInfo(), &Event::info);
    EXPECT_EQ(text(copy->dizGetType()), "change");
    EXPECT_TRUE(copy->dizGetBubbles());
    EXPECT_TRUE(copy->dizGetCancelable());
    EXPECT_EQ(copy->dizGetEventPhase(), 1);
    EXPECT_TRUE(copy->dizGetTarget().isNull());
    EXPECT_TRUE(copy->dizGetCurrentTarget().isNull());
    EXPECT_FALSE(copy->dizGetIsCancelled());
    EXPECT_FALSE(copy->dizGetIsCancelledNow());
}

TEST(Event, TextForm) {
    EXPECT_EQ(text(new Event("render", true, false)), "[Event type=render bubbles=true cancelable=false]");
    // A null type string prints as null, whereas the empty string in the next line prints nothing
    // after type=.
    EXPECT_EQ(text(new Event(dz::String())), "[Event type=null bubbles=false cancelable=false]");
    EXPECT_EQ(text(new Event("", false, true)), "[Event type= bubbles=false cancelable=true]");
}

TEST(Event, PhaseIsStoredUnchecked) {
    auto* e = new Event("x");
    // Any integer is accepted, even one outside the three phase constants, and it reads back
    // unchanged through the getter and by name.
    e->dizSetPhase(7);
    EXPECT_EQ(e->dizGetEventPhase(), 7);
    EXPECT_EQ(dz::toInt(e->getFieldByName("eventPhase")), 7);
}

TEST(Event, ReadOnlyPropertiesAcceptWritesByNameWithoutChangingReads) {
    auto* e = new Event("open");
    // A by-name write to a property returns the written value but lands on the plain member named
    // type. The property keeps reading the constructor's value open, and bubbles, cancelable and
    // eventPhase behave the same way.
    EXPECT_EQ(text(e->setFieldByName("type", "close")), "close");
    e->setFieldByName("bubbles", true);
    e->setFieldByName("cancelable", true);
    e->setFieldByName("eventPhase", 0);
    EXPECT_EQ(text(e->getFieldByName("type")), "open");
    EXPECT_FALSE(dz::toBool(e->getFieldByName("bubbles")));
    EXPECT_FALSE(dz::toBool(e->getFieldByName("cancelable")));
    EXPECT_EQ(dz::toInt(e->getFieldByName("eventPhase")), 1);
    EXPECT_EQ(e->type, std::string_view("close"));

    // Writing the underscored backing field is what changes the property read. A by-name write to
    // target differs: the getter then returns the event, while the member named target stays null.
    e->setFieldByName("_type", "close");
    EXPECT_EQ(text(e->getFieldByName("type")), "close");
    e->setFieldByName("target", e);
    EXPECT_EQ(e->dizGetTarget().object(), e);
    EXPECT_TRUE(e->target.isNull());
}

TEST(Event, ByNameMembersAndErrors) {
    auto* e = new Event("open");
    // Class constants can be read through an instance. Unknown names, and names that differ only
    // in case, read as null instead of throwing.
    EXPECT_EQ(text(e->getFieldByName("ENTER_FRAME")), "enterFrame");
    EXPECT_TRUE(e->getFieldByName("nothing").isNull());
    EXPECT_TRUE(e->getFieldByName("Type").isNull());
    for (const char* name : {"clone", "nothing", "toString"}) {
        // Writing a method name or an unknown name throws a Thrown whose value is Invalid field:
        // followed by the name.
        try {
            e->setFieldByName(name, 1);
            ADD_FAILURE() << name;
        } catch (const dz::Thrown& t) {
            EXPECT_EQ(text(t.value()), std::string("Invalid field:") + name);
        }
    }
    dz::Value stop = e->getFieldByName("stopPropagation");
    // Reading a method twice gives values that compare equal. Calling the toString value gives the
    // same text as converting the event itself.
    EXPECT_TRUE(dz::valuesEqual(stop, e->getFieldByName("stopPropagation")));
    EXPECT_EQ(text(dz::call(e->getFieldByName("toString"))),
              "[Event type=open bubbles=false cancelable=false]");

    auto* names = new dz::StringArray();
    e->listFieldNames(names);
    std::vector<std::string> listed;
    for (const dz::String& n : names->items)
        listed.emplace_back(n.view());
    // The public properties come first in alphabetical order, then their underscored backing
    // fields, then the two cancellation flags; constants and methods are not listed.
    EXPECT_EQ(listed,
              (std::vector<std::string>{"bubbles", "cancelable", "currentTarget", "eventPhase", "target",
                                        "type", "_bubbles", "_cancelable", "_currentTarget", "_eventPhase",
                                        "_target", "_type", "dizIsCancelled", "dizIsCancelledNow"}));
}

TEST(Event, CreationByNameAndConstants) {
    const dz::ClassInfo* info = dz::findClass("diz.events.Event");
    ASSERT_EQ(info, &Event::info);
    // Arguments are converted on creation, so 1 gives bubbles true and 0.5 gives cancelable false.
    dz::Value args[] = {"resize", 1, 0.5};
    auto* e = static_cast<Event*>(dz::createInstance(info, args));
    EXPECT_EQ(text(e->dizGetType()), "resize");
    EXPECT_TRUE(e->dizGetBubbles());
    EXPECT_FALSE(e->dizGetCancelable());

    auto* empty = static_cast<Event*>(dz::createEmptyInstance(info));
    EXPECT_EQ(empty->dizGetEventPhase(), 0);
    EXPECT_EQ(text(empty->getFieldByName("ADDED_TO_STAGE")), "addedToStage");

    EXPECT_EQ(dz::toInt(dz::getClassField(&diz::events::EventPhase::info, "CAPTURING_PHASE")), 0);
    EXPECT_EQ(dz::toInt(dz::getClassField(&diz::events::EventPhase::info, "AT_TARGET")), 1);
    EXPECT_EQ(dz::toInt(dz::getClassField(&diz::events::EventPhase::info, "BUBBLING_PHASE")), 2);
}

} // namespace
