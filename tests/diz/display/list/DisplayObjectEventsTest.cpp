/*
 * Checks the order, targets and phases of the events a display tree raises when objects are added,
 * removed or dispatched to. Propagation builds a tree: p holds c, c holds g1 and g2, and g1 holds
 * gg. Every listener call goes into one EventLog as type@who target current phase. The expected
 * lines show phase 0 for capture listeners on ancestors, 1 at the target and 2 on the way back.
 * buildTree attaches listeners only after linking, so building the tree logs nothing.
 */
#include "DisplayFixture.h"
#include "diz/events/EventPhase.h"

namespace {

using namespace display_testing;
using Lines = std::vector<std::string>;

struct Propagation : DisplayFixture {
    EventLog log;
    Sprite* named(const char* name) {
        auto* s = new Sprite();
        s->dizSetName(name);
        return s;
    }
    // p holding c, c holding g1 (holding gg) and g2.
    Sprite *p = named("p"), *c = named("c"), *g1 = named("g1"), *g2 = named("g2"), *gg = named("gg");
    void buildTree() {
        p->addChild(c);
        c->addChild(g1);
        c->addChild(g2);
        g1->addChild(gg);
        for (auto* s : {p, c, g1, g2, gg})
            log.listen(s, text(dz::Value(s)), {"added", "addedToStage", "removed", "removedFromStage"});
    }
};

TEST_F(Propagation, AddingToTheStageTellsTheMovedObjectAndEachDescendantParentFirst) {
    buildTree();
    log.lines.clear();
    stage->addChild(p);
    // Only p, the object moved, gets added. addedToStage then reaches p, c, g1, gg and g2 depth
    // first, parent before child, all with p as target.
    EXPECT_EQ(log.lines, (Lines{
                             "added@p target=p current=p phase=1",
                             "addedToStage@p target=p current=p phase=1",
                             "addedToStage@c target=p current=c phase=1",
                             "addedToStage@g1 target=p current=g1 phase=1",
                             "addedToStage@gg target=p current=gg phase=1",
                             "addedToStage@g2 target=p current=g2 phase=1",
                         }));
}

TEST_F(Propagation, AddingOffStageSaysAddedOnlyAndTheStageLaterReachesEveryone) {
    buildTree();
    log.lines.clear();
    auto* holder = named("holder");
    holder->addChild(p);
    EXPECT_EQ(log.lines, (Lines{"added@p target=p current=p phase=1"}));
    log.lines.clear();
    stage->addChild(holder);
    // There are five addedToStage lines, one per sprite of the tree, because holder itself listens
    // to nothing. The first line names holder as target.
    EXPECT_EQ(log.lines.size(), 5u);
    for (const auto& line : log.lines)
        EXPECT_EQ(line.find("addedToStage@"), 0u) << line;
    EXPECT_NE(log.lines[0].find("target=holder"), std::string::npos);
}

TEST_F(Propagation, RemovingFromTheStageRunsAfterTheLinksAreGone) {
    buildTree();
    stage->addChild(p);
    log.lines.clear();
    std::vector<bool> stageSeen;
    gg->addEventListener("removedFromStage", dz::makeClosure([&](std::span<const dz::Value>) {
                             // This is recorded inside gg's listener, so it shows the links are
                             // already gone when removedFromStage runs.
                             stageSeen = {c->dizGetParent() == nullptr, c->dizGetStage() == nullptr,
                                          gg->dizGetStage() == nullptr};
                             return dz::Value();
                         }));
    p->removeChild(c);
    // removed goes to c alone, while removedFromStage walks c and each descendant with c as
    // target.
    EXPECT_EQ(log.lines, (Lines{
                             "removed@c target=c current=c phase=1",
                             "removedFromStage@c target=c current=c phase=1",
                             "removedFromStage@g1 target=c current=g1 phase=1",
                             "removedFromStage@gg target=c current=gg phase=1",
                             "removedFromStage@g2 target=c current=g2 phase=1",
                         }));
    EXPECT_EQ(stageSeen, (std::vector<bool>{true, true, true}));
}

TEST_F(Propagation, MovesAndRepeatedParentsRaiseNothing) {
    buildTree();
    auto* other = named("other");
    stage->addChild(other);
    log.lines.clear();
    // g1 moves to an on-stage parent and back, and neither move logs anything.
    other->addChild(g1);
    c->addChild(g1);
    // Setting the parent g1 already has returns that parent and raises nothing.
    EXPECT_EQ(g1->dizSetParent(c), c);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Propagation, AnAddedListenerOnTheContainerDoesNotHearTheChild) {
    log.listen(p, "p", {"added"});
    p->addChild(c);
    // added goes to the child only, so p's listener does not hear it.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Propagation, AWalkCapturesFromTheRootTargetsThenBubblesBack) {
    stage->addChild(p);
    p->addChild(c);
    auto* leaf = box(new Shape(), 1, 1);
    leaf->dizSetName("leaf");
    c->addChild(leaf);
    for (auto* s : {static_cast<DisplayObject*>(stage), static_cast<DisplayObject*>(p),
                    static_cast<DisplayObject*>(c)}) {
        log.listen(s, text(dz::Value(s)) == text(dz::Value(stage)) ? "stage" : text(dz::Value(s)), {"click"},
                   true);
        log.listen(s, text(dz::Value(s)) == text(dz::Value(stage)) ? "stage" : text(dz::Value(s)), {"click"});
    }
    log.listen(leaf, "leaf", {"click"});
    // leafCapture is a capture listener on the target itself and never appears below, because at
    // the target only non-capture listeners run.
    log.listen(leaf, "leafCapture", {"click"}, true);
    auto* e = new Event("click", true, true);
    e->dizSetTarget(leaf);
    leaf->dizFireEvent(e);
    std::string s = text(dz::Value(stage));
    // Capture runs from the stage down to c, then the target runs, then bubbling climbs back to
    // the stage.
    EXPECT_EQ(log.lines, (Lines{
                             "click@stage target=leaf current=" + s + " phase=0",
                             "click@p target=leaf current=p phase=0",
                             "click@c target=leaf current=c phase=0",
                             "click@leaf target=leaf current=leaf phase=1",
                             "click@c target=leaf current=c phase=2",
                             "click@p target=leaf current=p phase=2",
                             "click@stage target=leaf current=" + s + " phase=2",
                         }));
}

// The walk never sets the target: the first dispatch on the way fills an empty one.
TEST_F(Propagation, ANonBubblingEventStopsAtTheTarget) {
    p->addChild(c);
    log.listen(p, "p", {"x"});
    log.listen(p, "pc", {"x"}, true);
    log.listen(c, "c", {"x"});
    c->dizFireEvent(new Event("x", false, false));
    // The event fired on c has no target, so the first dispatch, to p's capture listener pc, fills
    // the target with p. The event does not bubble, so p's non-capture listener never runs.
    EXPECT_EQ(log.lines, (Lines{"x@pc target=p current=p phase=0", "x@c target=p current=c phase=1"}));
}

TEST_F(Propagation, StoppingInTheCaptureKeepsTheEventFromLaterObjectsOnlyWhenCancelable) {
    stage->addChild(p);
    p->addChild(c);
    stage->addEventListener("x", dz::makeClosure([](std::span<const dz::Value> args) {
                                static_cast<Event*>(args[0].object())->stopPropagation();
                                return dz::Value();
                            }),
                            true);
    log.listen(stage, "stage", {"x"}, true);
    log.listen(p, "p", {"x"}, true);
    log.listen(c, "c", {"x"});
    c->dizFireEvent(new Event("x", true, true));
    // The stopping listener was added first on the stage, so the stage's own logging listener
    // still runs. With a cancelable event, nothing after the stage hears it.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].substr(0, 8), "x@stage ");
    log.lines.clear();
    c->dizFireEvent(new Event("x", true, false));
    // The same stop on a non-cancelable event has no effect: stage, p and c each log once.
    EXPECT_EQ(log.lines.size(), 3u);
}

// The bubbling step still runs, over an empty stack, and leaves its phase on the event.
TEST_F(Propagation, AnObjectWithoutParentGetsTheTargetPhaseOnly) {
    log.listen(c, "c", {"x"});
    log.listen(c, "cc", {"x"}, true);
    auto* e = new Event("x", true, true);
    c->dizFireEvent(e);
    // Without ancestors the capture listener cc never runs and only the target phase is logged.
    // The phase left on the event is still bubbling, and currentTarget stays c.
    EXPECT_EQ(log.lines, (Lines{"x@c target=c current=c phase=1"}));
    EXPECT_EQ(e->dizGetEventPhase(), diz::events::EventPhase::BUBBLING_PHASE);
    EXPECT_EQ(e->dizGetCurrentTarget().object(), c);
}

TEST_F(Propagation, TheInteractiveStackPassesOverShapes) {
    stage->addChild(p);
    auto* shape = new Shape();
    p->addChild(shape);
    auto* stack = new dz::Array<diz::display::InteractiveObject*>();
    shape->dizGetInteractiveObjectStack(stack);
    // The shape itself is not in the stack, only p and then the stage, nearest first.
    ASSERT_EQ(stack->length(), 2);
    EXPECT_EQ(stack->items[0], p);
    EXPECT_EQ(stack->items[1], stage);
}

TEST_F(Propagation, ADetachedObjectFoundByItsOwnIdOnly) {
    EXPECT_EQ(c->dizFindByID(c->dizID), c);
    // A detached object without children matches only its own id.
    EXPECT_EQ(c->dizFindByID(c->dizID + 1), nullptr);
}

TEST_F(Propagation, ByNameASetParentWithAnotherClassDetaches) {
    p->addChild(c);
    // Calling the setter by name with a string rather than a container detaches c, so c has no
    // parent and p has no children.
    dz::call(c->getFieldByName("dizSetParent"), {dz::Value("not a container")});
    EXPECT_EQ(c->dizGetParent(), nullptr);
    EXPECT_EQ(p->dizGetNumChildren(), 0);
}

} // namespace
