/*
 * Checks that a DisplayObjectContainer keeps its program-side child list and the native node's
 * list in step, and how it raises events, reports errors, broadcasts, lists hits and names its
 * fields. The fixture makes named sprites and reads child names from two places: dizChildren on
 * the program side and the native scene dump. Spy replaces one static container primitive with a
 * closure that counts calls, keeps their arguments and forwards to the original. It restores the
 * slot when destroyed, so a spy only sees calls made while it is in scope.
 */
#include "diz/display/DisplayObjectContainer.h"
#include "DisplayFixture.h"
#include "diz/geom/Point.h"
#include <functional>

namespace {

using namespace display_testing;

struct Container : DisplayFixture {
    Sprite* named(const char* name) {
        auto* s = new Sprite();
        s->dizSetName(name);
        return s;
    }
    // The names of the children as the native node holds them, in its order.
    std::vector<std::string> nativeChildren(DisplayObject* parent) {
        std::vector<std::string> names;
        testing_json::Json tree = scene(parent);
        // Reads the name field of each entry in the dump's children array, in the native order.
        for (const auto& child : tree["children"].items)
            names.push_back(child["name"].string);
        return names;
    }
    std::vector<std::string> programChildren(DisplayObjectContainer* parent) {
        std::vector<std::string> names;
        // Reads the program-side list, dizChildren, so tests can compare it with what the native
        // node holds.
        for (auto* child : parent->dizChildren->items)
            names.push_back(std::string(child->dizGetName().view()));
        return names;
    }
    // Counts the calls of one of the container's primitive slots while the spy lives.
    struct Spy {
        dz::Value& slot;
        dz::Value original;
        int calls = 0;
        std::vector<std::vector<dz::Value>> arguments;
        // The original is copied before the slot is replaced, so the spy can forward to it and put
        // it back. Arguments are stored whole, so index 0 of a recorded call is the first argument
        // passed to the primitive.
        explicit Spy(dz::Value& slot) : slot(slot), original(slot) {
            slot = dz::Value(dz::makeClosure([this](std::span<const dz::Value> args) {
                ++calls;
                arguments.emplace_back(args.begin(), args.end());
                return dz::call(original, args);
            }));
        }
        ~Spy() { slot = original; }
    };
};

using Names = std::vector<std::string>;

TEST_F(Container, EveryChangeOfTheListReachesTheNativeNodeInTheSameOrder) {
    auto* p = named("p");
    Sprite *a = named("a"), *b = named("b"), *c = named("c"), *d = named("d");
    p->addChild(a);
    p->addChild(b);
    p->addChild(c);
    p->addChildAt(d, 0);
    EXPECT_EQ(programChildren(p), (Names{"d", "a", "b", "c"}));
    // Traced: a b c, then d a b c. Moving d to index 2 gives a b d c, and swapping the ends gives
    // c b d a. Adding a again leaves it on top. Removing index 1 drops b for c d a, and swapping c
    // and a gives a d c.
    p->setChildIndex(d, 2);
    p->swapChildrenAt(0, 3);
    p->addChild(a);
    p->removeChildAt(1);
    p->swapChildren(c, a);
    EXPECT_EQ(programChildren(p), (Names{"a", "d", "c"}));
    EXPECT_EQ(nativeChildren(p), programChildren(p));
}

TEST_F(Container, AChildMovingToAnotherContainerLeavesTheFirstOnBothSidesWithoutEvents) {
    auto *p1 = named("p1"), *p2 = named("p2"), *c = named("c"), *other = named("other");
    stage->addChild(p2);
    p1->addChild(other);
    p1->addChild(c);
    EventLog log;
    log.listen(c, "c", {"added", "removed", "addedToStage", "removedFromStage"});
    Spy removals(DisplayObjectContainer::diz_doc_remove_child);
    p2->addChild(c);
    // No added, removed or stage events are logged for the move, even though p2 is on the stage.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(removals.calls, 1);
    // The second argument of the single removal is c's former index in p1, which is 1 because
    // other sits at 0.
    EXPECT_EQ(dz::toInt(removals.arguments[0][1]), 1);
    EXPECT_EQ(c->dizGetParent(), p2);
    EXPECT_EQ(nativeChildren(p1), (Names{"other"}));
    EXPECT_EQ(nativeChildren(p2), (Names{"c"}));
}

TEST_F(Container, AddingAChildAgainMovesItToTheTopWithOneIndexCall) {
    auto *p = named("p"), *a = named("a"), *b = named("b");
    p->addChild(a);
    p->addChild(b);
    EventLog log;
    log.listen(a, "a", {"added"});
    Spy moves(DisplayObjectContainer::diz_doc_set_child_index);
    EXPECT_EQ(p->addChild(a), a);
    EXPECT_EQ(moves.calls, 1);
    // With two children, the index sent to the native side is 1, the top.
    EXPECT_EQ(dz::toInt(moves.arguments[0][2]), 1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(nativeChildren(p), (Names{"b", "a"}));
}

TEST_F(Container, RefusesItselfAndItsAncestorsBeforeChangingAnything) {
    auto *p = named("p"), *c = named("c");
    p->addChild(c);
    EXPECT_EQ(thrownBy([&] { p->addChild(p); }), "Adding to self");
    EXPECT_EQ(thrownBy([&] { c->addChild(p); }), "Adding an ancestor");
    // Neither refused call left a change behind: c still has no children and p has no parent.
    EXPECT_EQ(c->dizGetNumChildren(), 0);
    EXPECT_EQ(p->dizGetParent(), nullptr);
}

TEST_F(Container, OutOfRangeIndexesFailWithTheirOwnTexts) {
    auto* p = named("p");
    Sprite *a = named("a"), *b = named("b"), *c = named("c");
    for (auto* s : {a, b, c})
        p->addChild(s);
    struct Case {
        std::function<void()> call;
        std::string thrown;
    } cases[] = {
        {[&] { p->getChildAt(3); }, "getChildAt : index out of bounds 3/3"},
        {[&] { p->getChildAt(-1); }, "getChildAt : index out of bounds -1/3"},
        {[&] { p->setChildIndex(a, 3); }, "Invalid index position 3"},
        {[&] { p->setChildIndex(a, -1); }, "Invalid index position -1"},
        {[&] { p->setChildIndex(named("x"), 0); }, "setChildIndex : object x not found."},
        {[&] { p->swapChildrenAt(0, 3); }, "swapChildrenAt : index out of bounds"},
        {[&] { p->swapChildren(a, named("y")); }, "swapChildren:Could not find children"},
    };
    // Each case is checked by its exact text. getChildAt reports index/count, for example 3/3 for
    // index 3 of three children.
    for (auto& c : cases)
        EXPECT_EQ(thrownBy(c.call), c.thrown);
    EXPECT_EQ(programChildren(p), (Names{"a", "b", "c"}));
    EXPECT_EQ(nativeChildren(p), (Names{"a", "b", "c"}));
    // Removing out of range, or removing an object not in the list, gives null instead of
    // throwing.
    EXPECT_EQ(p->removeChildAt(3), nullptr);
    EXPECT_EQ(p->removeChild(named("z")), nullptr);
}

TEST_F(Container, RangeErrorsAreErrorObjects) {
    auto* p = named("p");
    try {
        p->getChildAt(0);
        FAIL();
    } catch (const dz::Thrown& t) {
        // The thrown value is an error object of class diz.errors.RangeError, not plain text. FAIL
        // runs only if getChildAt(0) on an empty container does not throw.
        ASSERT_NE(t.value().object(), nullptr);
        EXPECT_STREQ(t.value().object()->classInfo()->dottedName, "diz.errors.RangeError");
    }
}

TEST_F(Container, InsideItsAddedEventsAChildIsNotYetInTheList) {
    auto *p = named("p"), *first = named("first"), *c = named("c");
    stage->addChild(p);
    p->addChild(first);
    int32_t indexSeen = 0, countSeen = 0;
    DisplayObjectContainer* parentSeen = nullptr;
    std::string moveAttempt;
    c->addEventListener("added", dz::makeClosure([&](std::span<const dz::Value>) {
                            moveAttempt = thrownBy([&] { p->setChildIndex(c, 0); });
                            return dz::Value();
                        }));
    c->addEventListener("addedToStage", dz::makeClosure([&](std::span<const dz::Value>) {
                            parentSeen = c->dizGetParent();
                            indexSeen = p->getChildIndex(c);
                            countSeen = p->dizGetNumChildren();
                            return dz::Value();
                        }));
    p->addChild(c);
    EXPECT_EQ(parentSeen, p);
    // While addedToStage runs, c already has p as parent but is not yet in p's list. Its index is
    // -1, and the count is still 1, for first alone.
    EXPECT_EQ(indexSeen, -1);
    EXPECT_EQ(countSeen, 1);
    // Moving c from its added listener fails, and the two texts come out run together.
    EXPECT_EQ(moveAttempt,
              "setChildIndex : object c not found.Internal error: Child was not in dizChildren array!");
    EXPECT_EQ(nativeChildren(p), (Names{"first", "c"}));
}

TEST_F(Container, SwapsAndIndexMovesCallTheNativeSideOnlyWhenTheySaySo) {
    auto* p = named("p");
    Sprite *a = named("a"), *b = named("b");
    p->addChild(a);
    p->addChild(b);
    Spy swaps(DisplayObjectContainer::diz_doc_swap_children);
    Spy moves(DisplayObjectContainer::diz_doc_set_child_index);
    // Same-index swaps never call the native swap. setChildIndex to the index a already holds
    // still calls the native move once, and addChildAt makes one more call.
    p->swapChildrenAt(1, 1);
    p->swapChildren(a, a);
    p->setChildIndex(a, 0);
    EXPECT_EQ(swaps.calls, 0);
    EXPECT_EQ(moves.calls, 1);
    p->addChildAt(named("n"), 0);
    EXPECT_EQ(moves.calls, 2);
    EXPECT_EQ(nativeChildren(p), (Names{"n", "a", "b"}));
}

TEST_F(Container, ContainsOnlyItselfAndItsDirectChildren) {
    auto *p = named("p"), *c = named("c"), *g = named("g");
    p->addChild(c);
    c->addChild(g);
    EXPECT_TRUE(p->contains(p));
    EXPECT_TRUE(p->contains(c));
    // A grandchild is not counted: contains accepts only the object itself and its direct
    // children, and null gives false.
    EXPECT_FALSE(p->contains(g));
    EXPECT_FALSE(p->contains(nullptr));
}

TEST_F(Container, FindsChildrenByNativeNameAndNodesById) {
    auto *p = named("p"), *c = named("c"), *g = named("g");
    p->addChild(c);
    c->addChild(g);
    g->dizSetName("blankerContainer");
    EXPECT_EQ(c->getChildByName("blankerContainer"), g);
    // getChildByName looks only at direct children, so g is found through c but not through p.
    EXPECT_EQ(p->getChildByName("blankerContainer"), nullptr);
    // dizFindByID searches deeper, finding the grandchild g and p itself; an unknown id gives
    // null.
    EXPECT_EQ(p->dizFindByID(g->dizID), g);
    EXPECT_EQ(p->dizFindByID(p->dizID), p);
    EXPECT_EQ(p->dizFindByID(-5), nullptr);
}

TEST_F(Container, BroadcastReachesChildrenBeforeParentsAndSkipsNoOneWhenAChildLeaves) {
    auto *p = named("p"), *a = named("a"), *b = named("b"), *c = named("c");
    for (auto* s : {a, b, c})
        p->addChild(s);
    a->addChild(named("a1"));
    EventLog log;
    for (auto* s : {p, a, b, c})
        log.listen(s, text(dz::Value(s)), {"enterFrame"});
    log.listen(static_cast<DisplayObject*>(a->getChildAt(0)), "a1", {"enterFrame"});
    // This listener is added after a's logging listener, so a's line is written before a leaves p.
    // b and c still hear the event afterwards.
    a->addEventListener("enterFrame", dz::makeClosure([&](std::span<const dz::Value>) {
                            p->removeChild(a);
                            return dz::Value();
                        }));
    p->dizBroadcast(new Event("enterFrame"));
    std::vector<std::string> who;
    for (auto& line : log.lines)
        who.push_back(line.substr(line.find('@') + 1, line.find(' ') - line.find('@') - 1));
    // a1 comes before a, and the parent p comes last.
    EXPECT_EQ(who, (Names{"a1", "a", "b", "c", "p"}));
}

TEST_F(Container, ObjectsUnderAPointComeParentFirstInListOrder) {
    auto* p = box(named("p"), 100, 100);
    auto* a = box(named("a"), 50, 50);
    auto* b = box(named("b"), 50, 50);
    auto* far = box(named("far"), 10, 10);
    // far spans x 80 to 90, so the point (20, 20) misses it while p, a and b all cover it.
    far->dizSetX(80);
    stage->addChild(p);
    p->addChild(a);
    p->addChild(far);
    a->addChild(b);
    auto* hits = stage->getObjectsUnderPoint(new diz::geom::Point(20, 20));
    Names names;
    for (auto* o : hits->items)
        names.push_back(text(dz::Value(o)));
    // The list starts at the stage and goes parent first: p, then a, then a's child b.
    EXPECT_EQ(names, (Names{text(dz::Value(stage)), "p", "a", "b"}));
    EXPECT_FALSE(p->areInaccessibleObjectsUnderPoint(new diz::geom::Point(20, 20)));
}

TEST_F(Container, TabChildrenIsAlwaysFalse) {
    auto* p = named("p");
    // The setter returns false even when given true, and the field also reads false by name.
    EXPECT_FALSE(p->dizSetTabChildren(true));
    EXPECT_FALSE(dz::toBool(p->getFieldByName("tabChildren")));
    p->setFieldByName("mouseChildren", dz::Value(false));
    EXPECT_FALSE(p->dizGetMouseChildren());
}

TEST_F(Container, ListsItsFieldsBeforeThoseOfItsBases) {
    auto* names = new dz::StringArray();
    named("p")->listFieldNames(names);
    ASSERT_GE(names->length(), 4);
    Names first;
    for (int i = 0; i < 4; ++i)
        first.push_back(std::string(names->items[i].view()));
    // The container's own four fields come first, followed by the first field of a base class.
    EXPECT_EQ(first, (Names{"mouseChildren", "numChildren", "tabChildren", "dizChildren"}));
    EXPECT_EQ(names->items[4], std::string_view("doubleClickEnabled"));
}

} // namespace
