/*
 * Tests the Actuate tween engine on the program's stage, drawing frames by advancing the harness
 * clock and then sending the stage a poll record. Each tween made with Actuate::tween is followed
 * through its sprite's fields and through completion handlers that count their calls. The cases
 * cover delay, easing, standing still while the stage is inactive, and a new tween replacing an
 * older one's properties. They also cover zero durations, alpha-driven visibility, bad arguments
 * and calls made by class name. The stage is shared across the suite, so the clock keeps running
 * from test to test.
 */
#include "motion/Actuate.h"
#include "diz/Lib.h"
#include "diz/Loader.h"
#include "diz/display/Sprite.h"
#include "diz/display/Stage.h"
#include "dizrt/Record.h"
#include "dizrt/Registry.h"
#include "motion/Actuator.h"
#include "motion/Expo.h"
#include "support/ProgramStage.h"
#include <gtest/gtest.h>

namespace {

using diz::display::Sprite;
using diz::display::Stage;
using motion::Actuate;
using motion::Expo;

dz::Value harness(const char* name, int argc) {
    // Looks up a harness entry point by name and argument count and wraps it as a callable value.
    return dz::Value(diz::Loader::load(name, argc));
}

// The program's stage, whose frames the tests draw on the virtual clock the way the native loop does:
// by sending it poll records.
struct TweenFrames : testing::Test {
    // Set once for the suite and shared by every test in it.
    static inline Stage* stage = nullptr;

    static void SetUpTestSuite() { stage = support::programStage(); }

    // Advances by the given seconds, so the times given to frameAfter add up rather than name
    // clock values.
    static void advance(double seconds) { dz::call(harness("harness_advance_clock", 1), {seconds}); }
    static void send(int32_t type) {
        auto* record = new dz::Record();
        record->set("type", dz::Value(type));
        dz::call(harness("harness_send_record", 2), {stage->dizHandle, dz::Value(record)});
    }
    // Lets time pass, then polls; an active stage draws a frame and broadcasts "enterFrame".
    static void frameAfter(double seconds) {
        advance(seconds);
        send(9);
    }
    static void deactivate() { send(21); }
    static void activate() { send(20); }

    // Builds the end-values record from name and number pairs, in the form tween takes.
    static dz::Record* ends(std::initializer_list<std::pair<const char*, double>> values) {
        auto* record = new dz::Record();
        for (auto& [name, value] : values)
            record->set(name, dz::Value(value));
        return record;
    }
    static double number(dz::Object* target, const char* name) {
        return dz::toFloat(target->getFieldByName(name));
    }

    // A completion handler that counts its calls.
    struct Completions {
        int count = 0;
        dz::Value handler() {
            // The closure captures this, so a Completions must outlive every frame that may
            // complete its tween.
            return dz::makeClosure([this](std::span<const dz::Value>) {
                ++count;
                return dz::Value();
            });
        }
    };
};

// The share of the way an ease-out has gone after one eighth of the duration.
const double easeOutAtEighth = 0.5795517923731428; // 1 - 2^(-10/8)

TEST_F(TweenFrames, MovesOnTheStagesFramesByTheEngineClock) {
    auto* sprite = new Sprite();
    sprite->setFieldByName("x", dz::Value(100));
    Actuate::tween(sprite, 1, ends({{"x", 300}}))->delay(0.25);
    // 0.125 s into a 0.25 s delay, nothing moves.
    frameAfter(0.125);
    EXPECT_EQ(number(sprite, "x"), 100);
    sprite->setFieldByName("x", dz::Value(50)); // the tween starts from here
    frameAfter(0.25);
    // 0.375 s have passed, 0.125 s past the delay, which is one eighth of the 1 s tween: 50 +
    // 0.5796 × 250 ≈ 194.9.
    EXPECT_NEAR(number(sprite, "x"), 50 + easeOutAtEighth * 250, 1e-9);
    frameAfter(0.375);
    // 0.75 s in, half the tween has run: 1 - 2^(-5) = 0.96875 of the way.
    EXPECT_NEAR(number(sprite, "x"), 50 + 0.96875 * 250, 1e-9);
    frameAfter(0.5);
    // At 1.25 s the tween has run its full second and x is exactly the end value.
    EXPECT_EQ(number(sprite, "x"), 300);
}

TEST_F(TweenFrames, TheEngineListensOnTheStageWithOneListener) {
    Actuate::tween(new Sprite(), 1, ends({{"x", 1}}));
    Actuate::tween(new Sprite(), 1, ends({{"y", 1}}));
    ASSERT_NE(stage->dizEventMap, nullptr);
    // Two tweens on two sprites still add only one enterFrame listener.
    auto* listeners = *stage->dizEventMap->find(dz::String("enterFrame"));
    EXPECT_EQ(listeners->length(), 1);
}

TEST_F(TweenFrames, StandStillWhileInactiveThenJumpAsTheClockSays) {
    auto* sprite = new Sprite();
    Completions done;
    Actuate::tween(sprite, 1, ends({{"x", 1000}}))
        ->ease(Expo::easeInOut)
        ->onComplete(done.handler(), nullptr);
    frameAfter(0.25);
    // 15.625 is 1/64 of the way, a quarter through the ease-in-out; 984.375 at three quarters
    // mirrors it.
    EXPECT_NEAR(number(sprite, "x"), 15.625, 1e-9);
    deactivate();
    // While inactive the stage draws no frame, so x holds though a quarter second passes.
    frameAfter(0.25);
    EXPECT_NEAR(number(sprite, "x"), 15.625, 1e-9);
    activate();
    frameAfter(0.25); // the first frame after finds three quarters of the time gone
    EXPECT_NEAR(number(sprite, "x"), 984.375, 1e-9);
    deactivate();
    // Five inactive seconds carry the tween far past its end, yet it completes only on an active
    // frame.
    frameAfter(5);
    EXPECT_EQ(done.count, 0);
    activate();
    frameAfter(0.125);
    EXPECT_EQ(number(sprite, "x"), 1000);
    EXPECT_EQ(done.count, 1);
    // A later frame does not complete it a second time.
    frameAfter(0.25);
    EXPECT_EQ(done.count, 1);
}

TEST_F(TweenFrames, ANewTweenStopsWhatOlderOnesDoToTheSameProperties) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<const char*, double>> older, newer;
        double olderDelay;
        int olderCompletions;
        double endX, endY;
    };
    // When the newer tween takes all of the older one's properties, the older never completes.
    // When the older also has another property, or has only other properties, it runs on and
    // completes.
    const Case cases[] = {
        {"same property", {{"x", 100}}, {{"x", 200}}, 0, 0, 200, 0},
        {"older still waiting", {{"x", 100}}, {{"x", 200}}, 5, 0, 200, 0},
        {"older keeps its other property", {{"x", 100}, {"y", 40}}, {{"x", 200}}, 0, 1, 200, 40},
        {"other property only", {{"y", 40}}, {{"x", 200}}, 0, 1, 200, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* sprite = new Sprite();
        auto* bystander = new Sprite();
        Completions older, newer, other;
        Actuate::tween(sprite, 0.5, ends(c.older))->delay(c.olderDelay)->onComplete(older.handler(), nullptr);
        // The bystander on another sprite shows that replacing is per target.
        Actuate::tween(bystander, 0.5, ends({{"x", 100}}))->onComplete(other.handler(), nullptr);
        frameAfter(0.125);
        // Made 0.125 s in, while the older tween is still running or waiting out its delay.
        Actuate::tween(sprite, 0.5, ends(c.newer))->onComplete(newer.handler(), nullptr);
        // Ten seconds is past every duration and delay used here.
        frameAfter(10);
        EXPECT_EQ(number(sprite, "x"), c.endX);
        EXPECT_EQ(number(sprite, "y"), c.endY);
        EXPECT_EQ(older.count, c.olderCompletions);
        EXPECT_EQ(newer.count, 1);
        EXPECT_EQ(number(bystander, "x"), 100);
        EXPECT_EQ(other.count, 1);
    }
}

TEST_F(TweenFrames, NoDurationSetsTheEndAtOnceAndCompletesOnTheNextFrame) {
    for (double duration : {0.0, -1.0}) {
        SCOPED_TRACE(duration);
        auto* sprite = new Sprite();
        Completions done;
        Actuate::tween(sprite, duration, ends({{"x", 7}, {"y", 9}}))
            ->delay(3)
            ->onComplete(done.handler(), nullptr);
        // The end values are written during tween itself, before any frame, and the 3 s delay does
        // not hold them back.
        EXPECT_EQ(number(sprite, "x"), 7);
        EXPECT_EQ(number(sprite, "y"), 9);
        EXPECT_EQ(done.count, 0);
        frameAfter(0.125);
        // Two frames pass and completion is counted once.
        frameAfter(0.125);
        EXPECT_EQ(done.count, 1);
    }
}

TEST_F(TweenFrames, AlphaTweensShowWhatTheyFadeInAndHideWhatTheyFadeOut) {
    struct Case {
        bool visibleBefore;
        double from, to;
        bool visibleWhenMade, visibleAtEnd;
    };
    // Fading in from hidden shows the sprite at once. A hidden sprite fading out stays hidden. A
    // visible sprite ending at alpha 0, even from 0, is hidden at the end.
    const Case cases[] = {
        {false, 0, 1, true, true}, {false, 0, 0.5, true, true}, {false, 1, 0, false, false},
        {true, 1, 0, true, false}, {true, 1, 0.4, true, true},  {true, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.visibleBefore << " " << c.from << "->" << c.to);
        auto* sprite = new Sprite();
        sprite->setFieldByName("visible", dz::Value(c.visibleBefore));
        sprite->setFieldByName("alpha", dz::Value(c.from));
        Actuate::tween(sprite, 0.5, ends({{"alpha", c.to}}));
        EXPECT_EQ(dz::toBool(sprite->getFieldByName("visible")), c.visibleWhenMade);
        frameAfter(0.25);
        // Checked halfway as well, so visibility changes only when the tween is made or when it
        // ends.
        EXPECT_EQ(dz::toBool(sprite->getFieldByName("visible")), c.visibleWhenMade);
        frameAfter(0.25);
        EXPECT_EQ(number(sprite, "alpha"), c.to);
        EXPECT_EQ(dz::toBool(sprite->getFieldByName("visible")), c.visibleAtEnd);
    }
}

TEST_F(TweenFrames, CompletionRunsOnceAfterTheEndIsWrittenAndMayStartTheNextTween) {
    auto* sprite = new Sprite();
    double seenAlpha = -1;
    int calls = 0;
    Completions second;
    dz::Value fadeOut = dz::makeClosure([&](std::span<const dz::Value>) {
        ++calls;
        seenAlpha = number(sprite, "alpha");
        // The handler starts a new tween on the same property from inside the completion call.
        Actuate::tween(sprite, 0.25, ends({{"alpha", 0}}))->onComplete(second.handler(), nullptr);
        return dz::Value();
    });
    sprite->setFieldByName("alpha", dz::Value(0));
    Actuate::tween(sprite, 0.5, ends({{"alpha", 1}}))->onComplete(fadeOut, nullptr);
    // Completion runs on the frame that reaches the end, and it sees alpha already at 1.
    frameAfter(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenAlpha, 1);
    frameAfter(0.125);
    // 0.375 s more covers the 0.25 s fade-out.
    frameAfter(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(number(sprite, "alpha"), 0);
    EXPECT_FALSE(dz::toBool(sprite->getFieldByName("visible")));
}

TEST_F(TweenFrames, AreMadeAndAdjustedByName) {
    // Reached through the class registry as script code would be: tween, then ease and delay
    // looked up as fields of the handle each call returns.
    const dz::ClassInfo* info = dz::findClass("motion.Actuate");
    ASSERT_NE(info, nullptr);
    auto* sprite = new Sprite();
    dz::Value tween = dz::getClassField(info, "tween");
    dz::Value handle = dz::call(tween, {dz::Value(sprite), dz::Value(1), dz::Value(ends({{"y", 64}}))});
    ASSERT_TRUE(handle.isObject());
    dz::Value easeInOut = dz::getClassField(dz::findClass("motion.Expo"), "easeInOut");
    handle = dz::call(handle.object()->getFieldByName("ease"), {easeInOut});
    handle = dz::call(handle.object()->getFieldByName("delay"), {dz::Value(0.5)});
    frameAfter(1);
    // The 0.5 s delay leaves half of the 1 s tween run, and the ease-in-out is half way there: 32
    // of 64.
    EXPECT_NEAR(number(sprite, "y"), 32, 1e-9);
}

TEST_F(TweenFrames, BadArgumentsWriteNothingYetTheTweenStillCompletes) {
    Completions done;
    // A null target and a null end record each still complete, and the sprite's x stays 3.
    Actuate::tween(nullptr, 0.25, ends({{"x", 1}}))->onComplete(done.handler(), nullptr);
    auto* sprite = new Sprite();
    sprite->setFieldByName("x", dz::Value(3));
    Actuate::tween(sprite, 0.25, nullptr)->onComplete(done.handler(), nullptr);
    // 0.5 s passes both 0.25 s durations.
    frameAfter(0.5);
    EXPECT_EQ(done.count, 2);
    EXPECT_EQ(number(sprite, "x"), 3);
}

} // namespace
