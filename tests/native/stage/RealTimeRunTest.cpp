/*
 * Checks the run loop on the wall clock rather than the virtual one. Polls must arrive once the
 * handed-over wake time has passed, and a SIGTERM raised from the handler must become a quit
 * record and leave the default signal disposition behind. SDL events pushed to a dummy-driver
 * window must become records. Each test sets wake, closeOnQuit, onRecord or onReady on
 * ScriptedRun, calls start(), and then reads the collected seen records.
 */
#include "core/Clock.h"
#include "native/stage/ScriptedRun.h"
#include <SDL.h>
#include <chrono>
#include <csignal>

namespace {

using native_testing::call;

// Record type numbers the tests compare against; 10 is also the type that ScriptedRun's handler
// closes on when closeOnQuit is set.
constexpr int poll = 9, quit = 10;

// Runs on the real clock; skipped in a process whose clock an earlier test made virtual.
class RealTimeRun : public native_testing::ScriptedRun {
protected:
    void SetUp() override {
        // Skipping before ScriptedRun::SetUp means a skipped test makes no temporary folder and
        // sets no DIZ_TRACE.
        if (diz::core::clockIsVirtual()) GTEST_SKIP() << "the clock is virtual in this process";
        ScriptedRun::SetUp();
    }
};

TEST_F(RealTimeRun, HeadlessPollsComeWhenTheWakeTimePasses) {
    wake = 0.002;
    // The handler closes the frame once six polls are recorded. With a 2 ms wake each gap must be
    // at least 2 ms, and the two-second bound shows the polls did not stall.
    onRecord = [this](dz::Record&) {
        if (clocksOf(poll).size() == 6) call("diz_close", {});
    };
    auto begin = std::chrono::steady_clock::now();
    start();
    std::vector<double> polls = clocksOf(poll);
    ASSERT_EQ(polls.size(), 6u);
    for (size_t i = 1; i < polls.size(); ++i)
        EXPECT_GE(polls[i] - polls[i - 1], 0.002);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
}

TEST_F(RealTimeRun, ASignalSendsTheQuitRecordAndEndsTheRun) {
    // With closeOnQuit off, the run has to end from the signal itself, not from the handler's
    // diz_close; the one-hour wake keeps any second poll away.
    closeOnQuit = false;
    wake = 3600;
    onRecord = [](dz::Record& record) {
        if (dz::toInt(record.get("type")) == poll) std::raise(SIGTERM);
    };
    start();
    // Exactly two records: the first poll, which raised SIGTERM, and the quit record it produced.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back().type, quit);
    // Reading the disposition back shows the run's SIGTERM handler does not outlive the run.
    struct sigaction now;
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

// SDL's dummy video driver stands in for a display, so the window's own events can be fed in.
TEST_F(RealTimeRun, WindowEventsBecomeRecords) {
    // The environment is switched away from headless for this run only and switched back after
    // start(), so later tests in the process stay headless.
    unsetenv("DIZ_HEADLESS");
    setenv("DISPLAY", ":dummy", 1);
    wake = 3600;
    onReady = [this] {
        call("diz_render_stage", {stage});
        SDL_Event events[5] = {};
        events[0].type = SDL_MOUSEBUTTONDOWN;
        events[0].button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 12, 7};
        events[1].type = SDL_MOUSEMOTION;
        events[1].motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, 13, 8, 1, 1};
        events[2].type = SDL_MOUSEBUTTONUP;
        events[2].button = {SDL_MOUSEBUTTONUP, 0, 0, 0, SDL_BUTTON_LEFT, SDL_RELEASED, 1, 0, 13, 8};
        events[3].type = SDL_WINDOWEVENT;
        // The window size change follows the three mouse events, and SDL_QUIT, pushed last, ends
        // the run once everything before it has been handled.
        events[3].window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0, 0, 300, 200};
        events[4].type = SDL_QUIT;
        for (SDL_Event& e : events)
            SDL_PushEvent(&e);
    };
    start();
    setenv("DIZ_HEADLESS", "1", 1);
    unsetenv("DISPLAY");
    std::vector<int> types;
    // Polls and types 14, 20 and 21 are dropped, so what remains is compared against the records
    // for mouse down, motion and up in push order, followed by quit.
    for (const auto& r : seen)
        if (r.type != poll && r.type != 14 && r.type != 20 && r.type != 21) types.push_back(r.type);
    // A resized window shows the stage at another scale: the stage keeps its size and hears nothing.
    EXPECT_EQ(types, (std::vector<int>{5, 4, 7, quit}));
    // 1024 by 768 is the size a harness stage reports, so the 300 by 200 window event left it
    // unchanged.
    EXPECT_EQ(dz::toInt(call("diz_stage_get_stage_width", {stage})), 1024);
    EXPECT_EQ(dz::toInt(call("diz_stage_get_stage_height", {stage})), 768);
}

} // namespace
