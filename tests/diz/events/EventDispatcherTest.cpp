/*
 * Tests the event dispatcher. Listeners are closures that log tags into a shared array, or methods
 * bound on a registered component. The tests cover targets, phase filtering, registration order,
 * duplicates and removal matching. They also cover adding and removing listeners in the middle of
 * a dispatch, stopping propagation, thrown errors, the built-in complete and ioError events,
 * by-name access, and whether a repeated dispatch allocates.
 */
#include "diz/events/EventDispatcher.h"
#include "diz/events/Event.h"
#include "diz/events/IOErrorEvent.h"
#include "dizrt/Collector.h"
#include "dizrt/Registry.h"
#include "dizrt/Thrown.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using diz::events::Event;
using diz::events::EventDispatcher;

std::string text(const dz::Value& v) {
    return std::string(dz::toText(v).view());
}

// A listener that appends its tag to a shared log, then runs an optional action.
dz::Value logger(dz::IntArray* log, int32_t tag, std::function<void(Event*)>* action = nullptr) {
    // The closure holds the log, the tag and the action pointer, so the action must outlive every
    // dispatch that reaches it.
    return dz::makeClosure([log, tag, action](std::span<const dz::Value> args) {
        log->items.push_back(tag);
        // The first argument is the event being dispatched.
        if (action) (*action)(static_cast<Event*>(args[0].object()));
        return dz::Value();
    });
}

// An object that listens with its own method, as every component of the game does.
class Component : public dz::Object {
    DZ_CLASS(Component)
public:
    explicit Component(dz::EmptyTag e) : Object(e) {}
    Component() : calls(0) {}
    void onEvent(Event*) { ++calls; }
    // Each call looks up the method by name and gives a new bound value; removal still matches
    // these values to one another.
    dz::Value handler() { return getFieldByName("onEvent"); }
    int32_t calls;
};

// Registers calls and onEvent so that `handler` and the by-name tests can find them.
DZ_MEMBERS(Component){DZ_FIELD(Component, calls), DZ_METHOD(Component, onEvent)};
DZ_DEFINE_CLASS(Component, "test.Component", nullptr, nullptr);

struct Dispatch : testing::Test {
    // Every test gets a new dispatcher and an empty log.
    EventDispatcher* d = new EventDispatcher();
    dz::IntArray* log = new dz::IntArray();
    std::vector<int32_t> logged() const { return {log->items.begin(), log->items.end()}; }
};

TEST_F(Dispatch, WithoutAnyListenerReturnsFalseAndLeavesTheEventAlone) {
    auto* e = new Event("x");
    EXPECT_FALSE(d->dispatchEvent(e));
    // With no listeners at all, the dispatch returns false before setting any target.
    EXPECT_TRUE(e->dizGetTarget().isNull());
    EXPECT_TRUE(e->dizGetCurrentTarget().isNull());
}

TEST_F(Dispatch, OfATypeWithoutListReturnsFalseButSetsTheTargets) {
    d->addEventListener("y", logger(log, 1));
    auto* e = new Event("x");
    EXPECT_FALSE(d->dispatchEvent(e));
    // A listener of another type is enough for the targets to be set, yet the result is still
    // false.
    EXPECT_EQ(e->dizGetTarget().object(), d);
    EXPECT_EQ(e->dizGetCurrentTarget().object(), d);
}

TEST_F(Dispatch, SetsOnlyTargetsThatAreStillNullAndUsesTheGivenTarget) {
    auto* outer = new EventDispatcher();
    auto* inner = new EventDispatcher(outer);
    EXPECT_EQ(inner->dizTarget, outer);
    inner->addEventListener("x", logger(log, 1));
    auto* e = new Event("x");
    e->dizSetCurrentTarget(d);
    EXPECT_TRUE(inner->dispatchEvent(e));
    // The target comes from the dispatcher's own target (outer). The current target keeps the d
    // set beforehand, because only null targets are filled in.
    EXPECT_EQ(e->dizGetTarget().object(), outer);
    EXPECT_EQ(e->dizGetCurrentTarget().object(), d);
}

TEST_F(Dispatch, RunsListenersInRegistrationOrderWhateverThePriority) {
    d->addEventListener("x", logger(log, 1), false, 0);
    d->addEventListener("x", logger(log, 2), false, 100);
    d->addEventListener("x", logger(log, 3), false, -5);
    EXPECT_TRUE(d->dispatchEvent(new Event("x")));
    // Priority is ignored: 100 and -5 still run in the order they were added.
    EXPECT_EQ(logged(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(Dispatch, CaptureListenersRunOnlyInTheCapturePhase) {
    d->addEventListener("x", logger(log, 1), true);
    d->addEventListener("x", logger(log, 2), false);
    // Phase 0 runs only capture listeners; any other value, even 7 or -1, runs only the others.
    for (auto [phase, expected] : {std::pair{0, 1}, {1, 2}, {2, 2}, {7, 2}, {-1, 2}}) {
        log->items.clear();
        auto* e = new Event("x");
        e->dizSetPhase(phase);
        d->dispatchEvent(e);
        EXPECT_EQ(logged(), std::vector<int32_t>{expected}) << "phase " << phase;
    }
}

TEST_F(Dispatch, AfterTheOnlyListenerIsRemovedTheTypeStillTriggersButHasNoListener) {
    dz::Value l = logger(log, 1);
    EXPECT_FALSE(d->willTrigger("x"));
    d->addEventListener("x", l);
    EXPECT_TRUE(d->hasEventListener("x"));
    d->removeEventListener("x", l);
    EXPECT_FALSE(d->hasEventListener("x"));
    // The type entry stays after its last listener is gone, so willTrigger is true and a dispatch
    // reports true without calling anything.
    EXPECT_TRUE(d->willTrigger("x"));
    EXPECT_TRUE(d->dispatchEvent(new Event("x")));
    EXPECT_TRUE(log->items.empty());
}

TEST_F(Dispatch, TheSameHandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    auto* c = new Component();
    d->addEventListener("x", c->handler());
    d->addEventListener("x", c->handler());
    d->dispatchEvent(new Event("x"));
    // Duplicates are kept, and one removal (572) takes away only one of them, leaving 3 calls in
    // all.
    EXPECT_EQ(c->calls, 2);
    d->removeEventListener("x", c->handler());
    d->dispatchEvent(new Event("x"));
    EXPECT_EQ(c->calls, 3);
}

TEST_F(Dispatch, RemovalMatchesASeparatelyMadeBoundMethodAndTheCaptureFlag) {
    auto* c = new Component();
    d->addEventListener("x", c->handler());
    // None of these three removals matches, because the capture flag, the type or the bound object
    // differs.
    d->removeEventListener("x", c->handler(), true);
    d->removeEventListener("y", c->handler());
    d->removeEventListener("x", (new Component())->handler());
    EXPECT_TRUE(d->hasEventListener("x"));
    d->removeEventListener("x", c->handler());
    EXPECT_FALSE(d->hasEventListener("x"));
}

TEST_F(Dispatch, ListenersAddedDuringADispatchWithoutRemovalsDoNotRunInIt) {
    std::function<void(Event*)> addMore = [&](Event*) { d->addEventListener("x", logger(log, 9)); };
    d->addEventListener("x", logger(log, 1, &addMore));
    d->addEventListener("x", logger(log, 2));
    d->dispatchEvent(new Event("x"));
    EXPECT_EQ(logged(), (std::vector<int32_t>{1, 2}));
    log->items.clear();
    d->dispatchEvent(new Event("x"));
    // The listener added during the first pass runs only from the next dispatch.
    EXPECT_EQ(logged(), (std::vector<int32_t>{1, 2, 9}));
}

TEST_F(Dispatch, ASelfRemovingListenerDoesNotSkipTheNextOne) {
    dz::Value self;
    std::function<void(Event*)> removeSelf = [&](Event*) { d->removeEventListener("x", self); };
    self = logger(log, 1, &removeSelf);
    d->addEventListener("x", self);
    d->addEventListener("x", logger(log, 2));
    d->addEventListener("x", logger(log, 3));
    d->dispatchEvent(new Event("x"));
    // Removing the current listener does not shift the next one out of the run.
    EXPECT_EQ(logged(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(Dispatch, RemovingALaterListenerStopsItAndTheDispatchEndsCleanly) {
    dz::Value last = logger(log, 3);
    std::function<void(Event*)> removeLast = [&](Event*) { d->removeEventListener("x", last); };
    d->addEventListener("x", logger(log, 1, &removeLast));
    d->addEventListener("x", logger(log, 2));
    d->addEventListener("x", last);
    EXPECT_TRUE(d->dispatchEvent(new Event("x")));
    // Listener 3, removed by listener 1 before its turn, does not run, and the dispatch still
    // returns true.
    EXPECT_EQ(logged(), (std::vector<int32_t>{1, 2}));
}

TEST_F(Dispatch, AListenerAddedAfterALaterOneWasRemovedComesIntoRange) {
    dz::Value third = logger(log, 3);
    std::function<void(Event*)> swap = [&](Event*) {
        d->removeEventListener("x", third);
        d->addEventListener("x", logger(log, 9));
    };
    d->addEventListener("x", logger(log, 1, &swap));
    d->addEventListener("x", logger(log, 2));
    d->addEventListener("x", third);
    d->dispatchEvent(new Event("x"));
    // Unlike the case at 586, a listener added after a removal runs in the same pass, in place of
    // the removed one.
    EXPECT_EQ(logged(), (std::vector<int32_t>{1, 2, 9}));
}

TEST_F(Dispatch, StopImmediatePropagationEndsTheDispatchOnlyForCancelableEvents) {
    std::function<void(Event*)> stop = [](Event* e) { e->stopImmediatePropagation(); };
    d->addEventListener("x", logger(log, 1, &stop));
    d->addEventListener("x", logger(log, 2));
    // The third constructor argument makes the event cancelable; only then does
    // stopImmediatePropagation skip listener 2.
    EXPECT_TRUE(d->dispatchEvent(new Event("x", false, true)));
    EXPECT_EQ(logged(), std::vector<int32_t>{1});
    log->items.clear();
    EXPECT_TRUE(d->dispatchEvent(new Event("x", false, false)));
    EXPECT_EQ(logged(), (std::vector<int32_t>{1, 2}));
}

TEST_F(Dispatch, StopPropagationLetsTheRemainingListenersOfThisObjectRun) {
    std::function<void(Event*)> stop = [](Event* e) { e->stopPropagation(); };
    d->addEventListener("x", logger(log, 1, &stop));
    d->addEventListener("x", logger(log, 2));
    auto* e = new Event("x", false, true);
    d->dispatchEvent(e);
    EXPECT_EQ(logged(), (std::vector<int32_t>{1, 2}));
    // stopPropagation lets this dispatcher's other listeners run but marks the event as cancelled.
    EXPECT_TRUE(e->dizGetIsCancelled());
}

TEST_F(Dispatch, AThrownErrorEndsTheDispatchAndReachesTheCaller) {
    // A null listener throws when its turn comes, so listener 2 never runs.
    d->addEventListener("x", dz::Value());
    d->addEventListener("x", logger(log, 2));
    try {
        d->dispatchEvent(new Event("x"));
        FAIL();
    } catch (const dz::Thrown& t) {
        EXPECT_EQ(text(t.value()), "Null Function Pointer");
    }
    EXPECT_TRUE(log->items.empty());
}

TEST_F(Dispatch, ANullEventIsRejectedWithAMessage) {
    d->addEventListener("x", logger(log, 1));
    EXPECT_THROW(d->dispatchEvent(nullptr), dz::Thrown);
}

TEST_F(Dispatch, CompleteAndIOErrorEvents) {
    dz::ValueArray* seen = new dz::ValueArray();
    dz::Value keep = dz::makeClosure([seen](std::span<const dz::Value> args) {
        seen->items.push_back(args[0]);
        return dz::Value();
    });
    d->addEventListener("complete", keep);
    d->addEventListener("ioError", keep);
    // Each helper builds its event and dispatches it to the matching type. The ioError event
    // bubbles and has an empty text and an id of 0.
    d->DispatchCompleteEvent();
    d->DispatchIOErrorEvent();
    ASSERT_EQ(seen->length(), 2);
    EXPECT_EQ(text(seen->items[0]), "[Event type=complete bubbles=false cancelable=false]");
    EXPECT_EQ(text(seen->items[1]),
              "[IOErrorEvent type=ioError bubbles=true cancelable=false text= errorID=0]");
    EXPECT_EQ(seen->items[1].object()->classInfo(), &diz::events::IOErrorEvent::info);
}

TEST_F(Dispatch, ADispatchAllocatesNothing) {
    auto* c = new Component();
    for (int i = 0; i < 3; ++i)
        d->addEventListener("x", c->handler());
    auto* e = new Event("x");
    // The first dispatch comes before the count is taken, so any allocation it makes is excluded.
    // The 100 dispatches after it must leave the allocation count unchanged.
    d->dispatchEvent(e);
    size_t before = dz::allocatedBytes();
    for (int i = 0; i < 100; ++i)
        d->dispatchEvent(e);
    EXPECT_EQ(dz::allocatedBytes(), before);
    // Three listeners times 101 dispatches make 303 calls.
    EXPECT_EQ(c->calls, 303);
}

TEST(EventDispatcher, TextFormNamesTheRegisteredClass) {
    EXPECT_EQ(text(new EventDispatcher()), "[object diz.events.EventDispatcher]");
}

TEST(EventDispatcher, ByNameMembers) {
    auto* d = new EventDispatcher();
    auto* names = new dz::StringArray();
    d->listFieldNames(names);
    ASSERT_EQ(names->length(), 2);
    EXPECT_EQ(names->items[0], std::string_view("dizEventMap"));
    EXPECT_EQ(names->items[1], std::string_view("dizTarget"));

    // The target defaults to the dispatcher itself; a value that is not a dispatcher sets it to
    // null.
    EXPECT_EQ(d->getFieldByName("dizTarget").object(), d);
    d->setFieldByName("dizTarget", "a string");
    EXPECT_EQ(d->dizTarget, nullptr);
    auto* other = new EventDispatcher();
    d->setFieldByName("dizTarget", other);
    EXPECT_EQ(d->dizTarget, other);

    // The listener map stays null until the first listener is added.
    EXPECT_TRUE(d->getFieldByName("dizEventMap").isNull());
    auto* c = new Component();
    dz::call(d->getFieldByName("addEventListener"), {"x", c->handler()});
    EXPECT_NE(d->getFieldByName("dizEventMap").object(), nullptr);
    EXPECT_TRUE(dz::toBool(dz::call(d->getFieldByName("dispatchEvent"), {new Event("x")})));
    EXPECT_EQ(c->calls, 1);
    EXPECT_TRUE(dz::toBool(dz::call(d->getFieldByName("willTrigger"), {"x"})));

    dz::Value args[] = {other};
    // The registry's single argument becomes the target, and the class answers to the
    // IEventDispatcher interface while an Event does not.
    auto* made =
        static_cast<EventDispatcher*>(dz::createInstance(dz::findClass("diz.events.EventDispatcher"), args));
    EXPECT_EQ(made->dizTarget, other);
    EXPECT_TRUE(dz::isInstanceOf(made, dz::findClass("diz.events.IEventDispatcher")));
    EXPECT_FALSE(dz::isInstanceOf(new Event("x"), dz::findClass("diz.events.IEventDispatcher")));
}

} // namespace
