/*
 * Tests mouse and touch events. The dizCreate builders turn a native record of flags and
 * coordinates plus a local point and a target into an event. dizCreateSimilar derives a new event
 * of the same class from an existing one. The tests also cover clone, the text form, the
 * interactive-object rule on relatedObject, and listing and creating by name. record and
 * fieldNames build the inputs and collect the outputs.
 */
#include "diz/events/MouseEvent.h"
#include "InteractiveStandIn.h"
#include "diz/events/TouchEvent.h"
#include "dizrt/Record.h"
#include "dizrt/Registry.h"
#include "dizrt/Thrown.h"
#include <gtest/gtest.h>

namespace {

using diz::events::MouseEvent;
using diz::events::TouchEvent;

std::string text(const dz::Value& v) {
    return std::string(dz::toText(v).view());
}

// Builds a runtime record from name and value pairs, in the shape the builders read flags and x
// and y from.
dz::Record* record(std::initializer_list<std::pair<const char*, dz::Value>> fields) {
    auto* r = new dz::Record();
    for (auto& [name, value] : fields)
        r->set(name, value);
    return r;
}

// Collects an object's listed field names in listing order.
std::vector<std::string> fieldNames(dz::Object* o) {
    auto* names = new dz::StringArray();
    o->listFieldNames(names);
    std::vector<std::string> out;
    for (const dz::String& n : names->items)
        out.emplace_back(n.view());
    return out;
}

TEST(MouseEvent, ATypeAlonePrintsItsDefaults) {
    auto* e = new MouseEvent("click");
    EXPECT_TRUE(e->dizGetBubbles());
    EXPECT_FALSE(e->dizGetCancelable());
    // The text form shows neither commandKey nor clickCount.
    EXPECT_EQ(text(e),
              "[MouseEvent type=click bubbles=true cancelable=false localX=0 localY=0 relatedObject=null "
              "ctrlKey=false altKey=false shiftKey=false buttonDown=false delta=0]");
}

TEST(MouseEvent, TextFormWritesFloatsWithTenSignificantDigits) {
    // Opt<bool>{true, false} passes bubbles explicitly as false. The text still begins with
    // MouseEvent, and 1/3 prints as 0.3333333333, to ten significant digits.
    auto* e = new TouchEvent("touchMove", dz::Opt<bool>{true, false}, true, 12.5, 1.0 / 3, nullptr, true,
                             true, true, true, -3, true, 2);
    EXPECT_EQ(text(e),
              "[MouseEvent type=touchMove bubbles=false cancelable=true localX=12.5 localY=0.3333333333 "
              "relatedObject=null ctrlKey=true altKey=true shiftKey=true buttonDown=true delta=-3]");
}

TEST(MouseEvent, BuilderReadsTheFlagBitsOfTheNativeRecord) {
    struct Case {
        int32_t flags;
        bool buttonDown, shiftKey, ctrlKey, altKey;
    };
    // The value 5 turns on exactly buttonDown and ctrlKey, and 10 turns on exactly shiftKey and
    // altKey, so 15 sets all four. The value 16 sets none of them, and adding 0x8000 to 15 changes
    // none of the four.
    for (Case c : {Case{5, true, false, true, false}, Case{10, false, true, false, true},
                   Case{16, false, false, false, false}, Case{0x8000 | 15, true, true, true, true}}) {
        // Whatever the flags, the test expects commandKey false, bubbles true, cancelable false,
        // no related object, and delta and clickCount at 0.
        auto* e = MouseEvent::dizCreate("mouseUp", record({{"flags", c.flags}}), record({}), nullptr);
        EXPECT_EQ(e->buttonDown, c.buttonDown) << c.flags;
        EXPECT_EQ(e->shiftKey, c.shiftKey) << c.flags;
        EXPECT_EQ(e->ctrlKey, c.ctrlKey) << c.flags;
        EXPECT_EQ(e->altKey, c.altKey) << c.flags;
        EXPECT_FALSE(e->commandKey);
        EXPECT_TRUE(e->dizGetBubbles());
        EXPECT_FALSE(e->dizGetCancelable());
        EXPECT_EQ(e->relatedObject, nullptr);
        EXPECT_EQ(e->delta, 0);
        EXPECT_EQ(e->clickCount, 0);
    }
}

TEST(MouseEvent, BuilderReadsTheFlagConstantsAtEachCall) {
    // The constant is changed through setClassField and restored before the assertion, so later
    // tests see the original. The builder had already read the value 1 when it ran.
    int32_t saved = MouseEvent::efCtrlDown;
    dz::setClassField(&MouseEvent::info, "efCtrlDown", 1);
    auto* e = MouseEvent::dizCreate("mouseUp", record({{"flags", 1}}), record({}), nullptr);
    MouseEvent::efCtrlDown = saved;
    EXPECT_TRUE(e->ctrlKey);
}

TEST(MouseEvent, BuilderTakesStageAndLocalPointsAndTheTarget) {
    dz::Object* target = testsupport::anInteractiveObject();
    // The first record supplies the stage point and the second supplies the local point.
    auto* e = MouseEvent::dizCreate("mouseDown", record({{"x", 120.5}, {"y", 44}}),
                                    record({{"x", 20.5}, {"y", 4}}), target);
    EXPECT_EQ(e->stageX, 120.5);
    EXPECT_EQ(e->stageY, 44);
    EXPECT_EQ(e->localX, 20.5);
    EXPECT_EQ(e->localY, 4);
    EXPECT_EQ(e->dizGetTarget().object(), target);

    // Missing x and y in the stage record read as 0.
    auto* bare = MouseEvent::dizCreate("mouseDown", record({}), record({}), new MouseEvent("x"));
    EXPECT_EQ(bare->stageX, 0);
    EXPECT_EQ(bare->stageY, 0);
    EXPECT_TRUE(bare->dizGetTarget().isNull()) << "a target that is not interactive becomes null";
}

TEST(MouseEvent, BuilderRejectsAMissingRecordOrPoint) {
    // A null record or a null local point throws Thrown.
    EXPECT_THROW(MouseEvent::dizCreate("mouseDown", nullptr, record({}), nullptr), dz::Thrown);
    EXPECT_THROW(TouchEvent::dizCreate("touchBegin", record({}), nullptr, nullptr), dz::Thrown);
}

TEST(TouchEvent, BuilderMakesATouchEventWithItsConstructorsTouchFields) {
    // The touch point id stays 0 despite the record's value of 4. The flags 0x8001 give
    // isPrimaryTouchPoint and buttonDown true.
    TouchEvent* e = TouchEvent::dizCreate("touchBegin", record({{"flags", 0x8001}, {"value", 4}, {"x", 3}}),
                                          record({{"x", 1}}), nullptr);
    EXPECT_EQ(e->classInfo(), &TouchEvent::info);
    EXPECT_EQ(e->touchPointID, 0);
    EXPECT_TRUE(e->isPrimaryTouchPoint);
    EXPECT_TRUE(e->buttonDown);
    EXPECT_EQ(e->stageX, 3);
    EXPECT_EQ(e->localX, 1);
}

TEST(MouseEvent, SimilarEventsCopyThePointerDataButNotTheStagePoint) {
    dz::Object* left = testsupport::anInteractiveObject();
    dz::Object* entered = testsupport::anInteractiveObject();
    auto* e = new MouseEvent("mouseMove", dz::Opt<bool>{true, false}, true, 5, 6, left, true, false, true,
                             true, 2, true, 3);
    e->stageX = 50;
    e->stageY = 60;
    // The second argument is the related object; passing null keeps the source's related object.
    // The third argument becomes the target.
    MouseEvent* over = e->dizCreateSimilar("rollOver", nullptr, entered);
    EXPECT_EQ(over->classInfo(), &MouseEvent::info);
    EXPECT_EQ(text(over->dizGetType()), "rollOver");
    EXPECT_EQ(over->relatedObject, left);
    EXPECT_EQ(over->dizGetTarget().object(), entered);
    // The stage point is not copied, so 50 and 60 become 0.
    EXPECT_EQ(over->stageX, 0);
    EXPECT_EQ(over->stageY, 0);
    EXPECT_EQ(text(over),
              "[MouseEvent type=rollOver bubbles=false cancelable=true localX=5 localY=6 relatedObject=" +
                  text(left) + " ctrlKey=true altKey=false shiftKey=true buttonDown=true delta=2]");
    // commandKey and clickCount, which the text leaves out, are copied as well.
    EXPECT_TRUE(over->commandKey);
    EXPECT_EQ(over->clickCount, 3);

    // Given only a related object, the new event takes that object and leaves the target null.
    MouseEvent* out = e->dizCreateSimilar("rollOut", entered);
    EXPECT_EQ(out->relatedObject, entered);
    EXPECT_TRUE(out->dizGetTarget().isNull());
}

TEST(TouchEvent, SimilarEventsKeepTheTouchButClonesArePlainMouseEvents) {
    auto* e = new TouchEvent("touchMove", {}, false, 7, 8);
    e->touchPointID = 3;
    e->isPrimaryTouchPoint = false;
    e->stageX = 9;
    // A similar event of a TouchEvent is again a TouchEvent and keeps touchPointID and
    // isPrimaryTouchPoint.
    MouseEvent* similar = e->dizCreateSimilar("touchOver");
    ASSERT_EQ(similar->classInfo(), &TouchEvent::info);
    EXPECT_EQ(static_cast<TouchEvent*>(similar)->touchPointID, 3);
    EXPECT_FALSE(static_cast<TouchEvent*>(similar)->isPrimaryTouchPoint);

    // Cloning a TouchEvent yields a plain MouseEvent. It keeps the local point but resets the
    // stage point, and touchPointID no longer reads by name.
    diz::events::Event* copy = e->clone();
    EXPECT_EQ(copy->classInfo(), &MouseEvent::info);
    EXPECT_EQ(text(copy->dizGetType()), "touchMove");
    EXPECT_EQ(static_cast<MouseEvent*>(copy)->localX, 7);
    EXPECT_EQ(static_cast<MouseEvent*>(copy)->stageX, 0);
    EXPECT_TRUE(copy->getFieldByName("touchPointID").isNull());
}

TEST(MouseEvent, RelatedObjectByNameAcceptsOnlyInteractiveObjects) {
    auto* e = new MouseEvent("mouseOut");
    dz::Object* interactive = testsupport::anInteractiveObject();
    e->setFieldByName("relatedObject", interactive);
    EXPECT_EQ(e->getFieldByName("relatedObject").object(), interactive);
    // A number or a non-interactive object written by name clears relatedObject to null.
    e->setFieldByName("relatedObject", 5);
    EXPECT_EQ(e->relatedObject, nullptr);
    e->setFieldByName("relatedObject", new MouseEvent("x"));
    EXPECT_EQ(e->relatedObject, nullptr);
}

TEST(MouseEvent, ByNameMembers) {
    std::vector<std::string> mouse = {"altKey",        "buttonDown", "clickCount", "commandKey",
                                      "ctrlKey",       "delta",      "localX",     "localY",
                                      "relatedObject", "shiftKey",   "stageX",     "stageY"};
    std::vector<std::string> eventNames = fieldNames(new diz::events::Event("x"));
    std::vector<std::string> expected = mouse;
    expected.insert(expected.end(), eventNames.begin(), eventNames.end());
    // MouseEvent lists its twelve own fields alphabetically and then exactly the Event list.
    // TouchEvent puts its two own fields in front of those.
    EXPECT_EQ(fieldNames(new MouseEvent("x")), expected);
    expected.insert(expected.begin(), {"isPrimaryTouchPoint", "touchPointID"});
    EXPECT_EQ(fieldNames(new TouchEvent("x")), expected);

    // The thirteen arguments follow the mouse constructor order. Here bubbles is false, a delta of
    // 4.9 truncates to 4, and isPrimaryTouchPoint, which is not among the arguments, comes out
    // true.
    dz::Value args[] = {"click", false, true, 1.5, 2, dz::Value(), 1, 0, 1, 0, 4.9, 1, 2};
    auto* made = static_cast<TouchEvent*>(dz::createInstance(&TouchEvent::info, args));
    EXPECT_FALSE(made->dizGetBubbles());
    EXPECT_EQ(made->localX, 1.5);
    EXPECT_EQ(made->delta, 4);
    EXPECT_EQ(made->clickCount, 2);
    EXPECT_TRUE(made->isPrimaryTouchPoint);
    dz::Value defaults[] = {"click"};
    EXPECT_TRUE(static_cast<MouseEvent*>(dz::createInstance(&MouseEvent::info, defaults))->dizGetBubbles());

    EXPECT_EQ(text(made->getFieldByName("ROLL_OVER")), "rollOver");
    EXPECT_EQ(text(made->getFieldByName("TOUCH_TAP")), "touchTap");
    EXPECT_EQ(dz::toInt(made->getFieldByName("efCommandDown")), 16);
    // updateAfterEvent can be called by name and leaves the event's text unchanged.
    dz::call(made->getFieldByName("updateAfterEvent"));
    EXPECT_EQ(text(made), text(dz::createInstance(&TouchEvent::info, args)));

    // The builders can be called by name: dizCreate as a class field with a null target value, and
    // dizCreateSimilar through an instance. Both yield a TouchEvent.
    dz::Value built = dz::call(dz::getClassField(&TouchEvent::info, "dizCreate"),
                               {"touchEnd", record({{"x", 2}}), record({}), dz::Value()});
    EXPECT_EQ(built.object()->classInfo(), &TouchEvent::info);
    dz::Value similar = dz::call(made->getFieldByName("dizCreateSimilar"), {"touchOut"});
    EXPECT_EQ(similar.object()->classInfo(), &TouchEvent::info);
}

} // namespace
