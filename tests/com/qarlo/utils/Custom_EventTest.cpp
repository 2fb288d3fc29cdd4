/*
 * Tests the event that carries a params array: it keeps the caller's array itself, defaults to
 * neither bubbling nor cancelling, can be created by class name from type, params, bubbles and
 * cancelable, clones into a plain event with no params, and exposes DEFAULT_NAME and params by
 * name.
 */
#include "com/qarlo/utils/Custom_Event.h"
#include "dizrt/Convert.h"
#include "dizrt/Registry.h"
#include "support/ThrownText.h"
#include <gtest/gtest.h>

namespace {

using com::qarlo::utils::Custom_Event;
using support::text;

TEST(Custom_Event, HoldsTheCreatorsArrayAndNeitherBubblesNorCancels) {
    auto* params = new dz::ValueArray{dz::Value(1)};
    auto* event = new Custom_Event("startGame", params);
    EXPECT_FALSE(event->dizGetBubbles());
    EXPECT_FALSE(event->dizGetCancelable());
    // A new event reports phase 1 before any dispatch.
    EXPECT_EQ(event->dizGetEventPhase(), 1);
    // The push made after construction shows in the event's params, so the array is held, not
    // copied.
    params->push(dz::Value("later"));
    EXPECT_EQ(event->getFieldByName("params").object(), params);
    EXPECT_EQ(text(event->getFieldByName("params")), "[1,later]");
}

TEST(Custom_Event, CreationByNameTakesTheSameFourArguments) {
    const dz::ClassInfo* info = dz::findClass("com.qarlo.utils.Custom_Event");
    ASSERT_NE(info, nullptr);
    auto* params = new dz::IntArray{5};
    struct Case {
        dz::Value type, bubbles, cancelable;
        const char* typeText;
        bool bubbles_, cancelable_;
    };
    // Null bubbles and cancelable give false; a numeric type becomes its text and the number 1
    // counts as true.
    const Case cases[] = {
        {dz::Value("endGame"), dz::Value(), dz::Value(), "endGame", false, false},
        {dz::Value(12), dz::Value(true), dz::Value(1), "12", true, true},
    };
    for (const Case& c : cases) {
        dz::Value args[] = {c.type, dz::Value(params), c.bubbles, c.cancelable};
        auto* event = dynamic_cast<Custom_Event*>(dz::createInstance(info, args));
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(text(event->dizGetType()), c.typeText);
        EXPECT_EQ(event->params, params);
        EXPECT_EQ(event->dizGetBubbles(), c.bubbles_);
        EXPECT_EQ(event->dizGetCancelable(), c.cancelable_);
    }
}

TEST(Custom_Event, ClonesAsAPlainEventWithoutParameters) {
    auto* event = new Custom_Event("onObjectDown", new dz::ValueArray(), true, true);
    diz::events::Event* copy = event->clone();
    // The copy's class is the base event's, so it has no params of its own.
    EXPECT_EQ(copy->classInfo(), &diz::events::Event::info);
    EXPECT_EQ(text(copy->dizGetType()), "onObjectDown");
    EXPECT_TRUE(copy->dizGetBubbles());
    EXPECT_TRUE(copy->getFieldByName("params").isNull());
    // Both give the same text, so params does not appear in toString.
    EXPECT_EQ(text(event->toString()), text(copy->toString()));
}

TEST(Custom_Event, DefaultNameIsReadableAndWritableByName) {
    const dz::ClassInfo* info = &Custom_Event::info;
    EXPECT_EQ(text(dz::getClassField(info, "DEFAULT_NAME")), " com.qarlo.utils.Custom_Event");
    // The 29 characters include the leading space of the text checked above.
    EXPECT_EQ(Custom_Event::DEFAULT_NAME.length(), 29);
    dz::String saved = Custom_Event::DEFAULT_NAME;
    dz::setClassField(info, "DEFAULT_NAME", dz::Value("other"));
    EXPECT_EQ(text(dz::getClassField(info, "DEFAULT_NAME")), "other");
    // Restores the static so later tests see the original text.
    Custom_Event::DEFAULT_NAME = saved;
}

TEST(Custom_Event, ParamsAreWrittenAndListedByName) {
    auto* event = new Custom_Event("correctAnswer", nullptr);
    auto* params = new dz::ValueArray();
    event->setFieldByName("params", dz::Value(params));
    EXPECT_EQ(event->params, params);
    // A value that is not an array clears params to null rather than keeping the old array.
    event->setFieldByName("params", dz::Value("not a list"));
    EXPECT_EQ(event->params, nullptr);
    auto* names = new dz::StringArray();
    event->listFieldNames(names);
    // rfind at position 0 checks that the listed names begin with params.
    EXPECT_EQ(text(dz::Value(names)).rfind("[params,", 0), 0u);
}

} // namespace
