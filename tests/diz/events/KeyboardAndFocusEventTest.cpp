/*
 * Tests the keyboard and focus event types: default bubbling, text forms, which constructor
 * arguments appear in the text, clones, the interactive-object rule on relatedObject, listed name
 * order and creation from argument arrays. Interactive objects come from the shared helper.
 */
#include "InteractiveStandIn.h"
#include "diz/events/FocusEvent.h"
#include "diz/events/KeyboardEvent.h"
#include "dizrt/Registry.h"
#include <gtest/gtest.h>

namespace {

using diz::events::FocusEvent;
using diz::events::KeyboardEvent;

std::string text(const dz::Value& v) {
    return std::string(dz::toText(v).view());
}

TEST(KeyboardEvent, DefaultsDoNotBubbleWhileFocusEventsDo) {
    auto* key = new KeyboardEvent("keyDown");
    // KeyboardEvent does not bubble by default, while FocusEvent below bubbles when its bubbles
    // argument is left out.
    EXPECT_FALSE(key->dizGetBubbles());
    EXPECT_FALSE(key->dizGetCancelable());
    EXPECT_EQ(text(key), "[KeyboardEvent type=keyDown bubbles=false cancelable=false charCode=0 keyCode=0 "
                         "keyLocation=0 ctrlKey=false altKey=false shiftKey=false]");
    auto* focus = new FocusEvent("focusIn");
    EXPECT_TRUE(focus->dizGetBubbles());
    EXPECT_EQ(text(focus), "[FocusEvent type=focusIn bubbles=true cancelable=false relatedObject=null "
                           "shiftKey=false keyCode=0]");
}

TEST(KeyboardEvent, TextFormAndIgnoredTrailingArguments) {
    const char* expected = "[KeyboardEvent type=keyUp bubbles=true cancelable=true charCode=97 keyCode=65 "
                           "keyLocation=0 ctrlKey=true altKey=false shiftKey=false]";
    // The longer call passes altKey and shiftKey as false, matching their defaults, plus two more
    // trues that the text form does not show, so both texts are equal.
    EXPECT_EQ(text(new KeyboardEvent("keyUp", true, true, 97, 65, 0, true)), expected);
    EXPECT_EQ(text(new KeyboardEvent("keyUp", true, true, 97, 65, 0, true, false, false, true, true)),
              expected);
    // The empty braces leave bubbles at its default, and a seventh focus argument does not show in
    // the text.
    EXPECT_EQ(text(new FocusEvent("focusOut", {}, false, nullptr, true, 9, "top")),
              text(new FocusEvent("focusOut", {}, false, nullptr, true, 9)));
}

TEST(KeyboardEvent, CloneOfACancelledEventStartsFresh) {
    auto* e = new KeyboardEvent("keyDown", true, true, 1, 2, 3, true, true, true);
    e->stopImmediatePropagation();
    e->dizSetTarget(e);
    // The clone clears the cancelled flags and the target, while every keyboard field prints the
    // same.
    auto* copy = dynamic_cast<KeyboardEvent*>(e->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(text(copy), text(e));
    EXPECT_FALSE(copy->dizGetIsCancelled());
    EXPECT_FALSE(copy->dizGetIsCancelledNow());
    EXPECT_TRUE(copy->dizGetTarget().isNull());
}

TEST(FocusEvent, CloneKeepsTheRelatedObjectWhichByNameMustBeInteractive) {
    dz::Object* related = testsupport::anInteractiveObject();
    auto* e = new FocusEvent("mouseFocusChange", {}, true, related, true, 13);
    auto* copy = dynamic_cast<FocusEvent*>(e->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->relatedObject, related);
    EXPECT_TRUE(copy->dizGetBubbles());
    EXPECT_TRUE(copy->dizGetCancelable());
    EXPECT_TRUE(copy->shiftKey);
    EXPECT_EQ(copy->keyCode, 13);

    // A by-name write of something that is not an interactive object, here the number 4, clears
    // relatedObject to null. The constructor does the same when given a KeyboardEvent.
    e->setFieldByName("relatedObject", 4);
    EXPECT_EQ(e->relatedObject, nullptr);
    e->setFieldByName("relatedObject", related);
    EXPECT_EQ(e->relatedObject, related);
    EXPECT_EQ((new FocusEvent("focusIn", {}, false, new KeyboardEvent("x")))->relatedObject, nullptr);
}

TEST(KeyboardEvent, ByNameMembers) {
    auto* names = new dz::StringArray();
    (new KeyboardEvent("x"))->listFieldNames(names);
    ASSERT_GT(names->length(), 6);
    const char* own[] = {"altKey", "charCode", "ctrlKey", "keyCode", "keyLocation", "shiftKey"};
    // Each type lists its own fields alphabetically before the inherited ones, which begin with
    // bubbles.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(names->items[i], std::string_view(own[i]));
    EXPECT_EQ(names->items[6], std::string_view("bubbles"));

    names = new dz::StringArray();
    (new FocusEvent("x"))->listFieldNames(names);
    EXPECT_EQ(names->items[0], std::string_view("keyCode"));
    EXPECT_EQ(names->items[1], std::string_view("relatedObject"));
    EXPECT_EQ(names->items[2], std::string_view("shiftKey"));

    // Numbers given for booleans convert to true, so the event shows keyLocation 2 with all three
    // modifier keys set.
    dz::Value keyArgs[] = {"keyDown", 1, 1, 97, 65, 2, 1, 1, 1, 1, 1};
    auto* key = static_cast<KeyboardEvent*>(dz::createInstance(&KeyboardEvent::info, keyArgs));
    EXPECT_EQ(text(key), "[KeyboardEvent type=keyDown bubbles=true cancelable=true charCode=97 keyCode=65 "
                         "keyLocation=2 ctrlKey=true altKey=true shiftKey=true]");
    // Null values leave bubbles at its default of true, and the trailing text argument is ignored.
    dz::Value focusArgs[] = {"focusIn", dz::Value(), dz::Value(), dz::Value(), dz::Value(), 3, "none"};
    auto* focus = static_cast<FocusEvent*>(dz::createInstance(&FocusEvent::info, focusArgs));
    EXPECT_TRUE(focus->dizGetBubbles());
    EXPECT_EQ(focus->keyCode, 3);
    EXPECT_EQ(text(focus->getFieldByName("KEY_FOCUS_CHANGE")), "keyFocusChange");
    EXPECT_EQ(text(key->getFieldByName("KEY_UP")), "keyUp");
}

} // namespace
