/*
 * Tests the frame loop of a stage at 30 frames per second: enterFrame and render broadcasts,
 * native draws, activation, resize and the wake time the stage returns. FrameScene logs broadcasts
 * on the stage and one child, and records each native draw as "draw" in the same log. It then lets
 * one frame pass and clears the log, so each test starts just after a drawn frame. FrameScene is
 * kept apart from the test base so the wake test can build a fresh scene per case.
 */
#include "StageFixture.h"
#include <functional>

namespace {

using namespace stage_testing;

// A stage at 30 frames per second, a child on it, and one log for broadcasts and native draws.
struct FrameScene : StageHarness<> {
    EventLog log;
    support::SlotRecorder draws{Stage::diz_render_stage, log.marker("draw")};
    Sprite* child = new Sprite();

    FrameScene() {
        stage->dizSetFrameRate(30);
        stage->addChild(child);
        for (auto [object, who] :
             {std::pair<diz::display::DisplayObject*, const char*>{stage, "stage"}, {child, "child"}})
            log.listen(object, who, {"enterFrame", "render", "resize", "activate", "deactivate"});
        pollAfterFrame();
        log.lines.clear();
    }
};

struct Frames : testing::Test, FrameScene {};

TEST_F(Frames, ADueFrameBroadcastsEnterFrameThenRenderThenDraws) {
    // Two invalidations still give a single render broadcast on the next frame.
    stage->invalidate();
    stage->invalidate();
    pollAfterFrame();
    EXPECT_EQ(log.lines,
              (Lines{"enterFrame@child", "enterFrame@stage", "render@child", "render@stage", "draw"}));
    log.lines.clear();
    // Without a new invalidation, the next frame skips render.
    pollAfterFrame();
    EXPECT_EQ(log.lines, (Lines{"enterFrame@child", "enterFrame@stage", "draw"}));
}

TEST_F(Frames, FollowTheFrameRateOnTheEngineClock) {
    int before = draws.count();
    for (int i = 0; i < 10; ++i)
        pollAfterFrame();
    // Half a period is not enough for another frame, so the count stays at ten.
    advance(stage->dizFramePeriod / 2);
    send(9);
    EXPECT_EQ(draws.count() - before, 10);
    // A rate of 0 stops frames entirely, even after a whole second.
    stage->dizSetFrameRate(0);
    advance(1);
    send(9);
    EXPECT_EQ(draws.count() - before, 10);
}

TEST_F(Frames, AreNotDrawnWhileInactiveAndResumeOnActivation) {
    send(21);
    stage->invalidate();
    // While inactive, an invalidation and a due frame draw nothing and the redraw request (14) is
    // ignored. The resize (8) still broadcasts but does not draw, and the second deactivation
    // broadcasts nothing.
    pollAfterFrame();
    send(14);
    send(8);
    send(21);
    EXPECT_EQ(log.lines, (Lines{"deactivate@child", "deactivate@stage", "resize@child", "resize@stage"}));
    log.lines.clear();
    advance(1);
    send(20);
    // Only the first activation broadcasts. The frame due after it includes render because the
    // invalidation made while inactive was kept.
    send(20);
    EXPECT_EQ(log.lines, (Lines{"activate@child", "activate@stage", "enterFrame@child", "enterFrame@stage",
                                "render@child", "render@stage", "draw"}));
}

TEST_F(Frames, ResizeDrawsWithoutEnterFrameAndRedrawWithIt) {
    send(8);
    EXPECT_EQ(log.lines, (Lines{"resize@child", "resize@stage", "draw"}));
    log.lines.clear();
    send(14);
    EXPECT_EQ(log.lines, (Lines{"enterFrame@child", "enterFrame@stage", "draw"}));
}

TEST_F(Frames, ARenderRequestTakesTheDueFrameActiveOrNot) {
    int before = draws.count();
    // With a render request hook set, each due frame calls the hook instead of drawing, whether
    // the stage is active or not. The resize does not draw either, so the draw count stays where
    // it started.
    stage->renderRequest = log.marker("request").object()->asFunction();
    pollAfterFrame();
    send(8);
    send(21);
    log.lines.clear();
    pollAfterFrame();
    EXPECT_EQ(log.lines, (Lines{"request"}));
    EXPECT_EQ(draws.count(), before);
}

TEST_F(Frames, AThrowingEnterFrameListenerEndsTheFrameBeforeTheDraw) {
    child->addEventListener("enterFrame", dz::makeClosure([](std::span<const dz::Value>) -> dz::Value {
                                dz::throwString("enterFrame failed");
                            }));
    int before = draws.count();
    advance(1);
    EXPECT_EQ(thrownBy([&] { send(9); }), "enterFrame failed");
    EXPECT_EQ(draws.count(), before);
    // No draw happens, but the last render time is already set to the current stamp, so the failed
    // frame counts as taken.
    EXPECT_DOUBLE_EQ(stage->dizLastRender, Timer::stamp());
}

struct WakeCase {
    const char* name;
    std::function<void(FrameScene&)> setUp;
    double expected;
};

TEST_F(Frames, TheWakeUpTimeIsTheNearestOfTimerAndFrame) {
    // Each scene starts just after a frame, and the wake comes 5 ms before the next one: 1/30 -
    // 0.005 ≈ 0.0283 s.
    const double frame = 1.0 / 30 - 0.005;
    // The value answered when neither a frame nor a timer is due.
    const double never = 315000000.0;
    const WakeCase cases[] = {
        {"frame just drawn", [](FrameScene&) {}, frame},
        {"10 ms after the frame", [](FrameScene&) { advance(0.01); }, frame - 0.01},
        {"frame overdue by 50 ms", [](FrameScene&) { advance(1.0 / 30 + 0.05); }, -0.05 - 0.005},
        {"timer due before the frame", [](FrameScene&) { new Timer(10); }, 0.01},
        {"inactive and pausing", [](FrameScene& f) { f.send(21); }, never},
        {"inactive with a timer due in 50 ms",
         [](FrameScene& f) {
             f.send(21);
             new Timer(50);
         },
         0.05},
        {"inactive and not pausing",
         [](FrameScene& f) {
             // With pausing off, deactivation leaves the frame schedule as it was.
             f.stage->pauseWhenDeactivated = false;
             f.send(21);
         },
         frame},
        {"no frame rate", [](FrameScene& f) { f.stage->dizSetFrameRate(0); }, never},
    };
    for (const WakeCase& c : cases) {
        // Each case gets a fresh scene, whose harness also empties the running timers, so one
        // case's timers and state stay out of the next.
        FrameScene fresh;
        c.setUp(fresh);
        double answer = fresh.stage->dizDoProcessStageEvent(record({}));
        EXPECT_NEAR(answer, c.expected, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(fresh.nextWake(), answer) << c.name;
    }
}

} // namespace
