/*
 * Drives the real main frame through scripts on the virtual clock and checks what the handler sees
 * and what the trace records. Each test sets wake, closeOnQuit, onRecord or onReady on ScriptedRun
 * before run(), then inspects seen, clocksOf and trace() once run returns. The cases cover poll
 * timing against wait lines and wake times, trace text and its escaping, and the ways a run ends:
 * script end, quit, close or a thrown value. They also cover where dump and screenshot may write,
 * and the records each input line gives.
 */
#include "native/stage/ScriptedRun.h"
#include "support/ThrownText.h"
#include <cmath>
#include <gmock/gmock.h>
#include <limits>
#include <sys/stat.h>

namespace {

using native_testing::call;
using native_testing::ScriptedRun;

// Record type numbers for the poll and the quit record.
constexpr int poll = 9, quit = 10;

// The clock lands a hair past each deadline: a few units in the last place.
auto clocksAt(std::vector<double> seconds) {
    // A 1e-12 tolerance absorbs that overshoot while still telling apart deadlines that lie
    // milliseconds apart.
    return testing::Pointwise(testing::DoubleNear(1e-12), std::move(seconds));
}

TEST_F(ScriptedRun, WaitRunsEveryPollThatFallsDueAtItsOwnVirtualTime) {
    // The waits add up to 760 ms, so with a 0.125 s wake, polls fall at every multiple of 0.125 up
    // to 0.75. The 0.875 poll would lie past the end, so the last record is the quit at 0.76.
    wake = 0.125;
    run("wait 500\nwait 260\n");
    EXPECT_THAT(clocksOf(poll), clocksAt({0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75}));
    EXPECT_DOUBLE_EQ(seen.back().clock, 0.76);
    EXPECT_EQ(seen.back().type, quit);
}

// The allowed range of poll counts for one wake time over a 10 ms wait.
struct WakeCase {
    double wake;
    size_t minPolls, maxPolls;
};

class WakeTimes : public ScriptedRun, public ::testing::WithParamInterface<WakeCase> {};

// Times of 0 or less poll again 1 ms later, never sooner; huge times mean no poll at all.
TEST_P(WakeTimes, PollAtMostOncePerMillisecondAndNeverForHugeTimes) {
    wake = GetParam().wake;
    // Over 10 ms a 1 ms floor allows polls at 0 through 10, giving 10 or 11. A 4 ms wake gives
    // polls at 0, 4 and 8, exactly 3. A huge or infinite wake leaves only the first poll.
    run("wait 10\n");
    std::vector<double> polls = clocksOf(poll);
    EXPECT_GE(polls.size(), GetParam().minPolls);
    EXPECT_LE(polls.size(), GetParam().maxPolls);
    // The 1e-12 slack allows for each poll landing a hair past its deadline.
    for (size_t i = 1; i < polls.size(); ++i)
        EXPECT_GE(polls[i] - polls[i - 1], 0.001 - 1e-12);
}

// NaN and a 1e-9 wake share the 10 to 11 range of zero and negative wakes, so each of them falls
// back to the 1 ms floor.
INSTANTIATE_TEST_SUITE_P(Table, WakeTimes,
                         ::testing::Values(WakeCase{0, 10, 11}, WakeCase{-1, 10, 11},
                                           WakeCase{std::nan(""), 10, 11}, WakeCase{1e-9, 10, 11},
                                           WakeCase{0.004, 3, 3}, WakeCase{315000000, 1, 1},
                                           WakeCase{std::numeric_limits<double>::infinity(), 1, 1}));

TEST_F(ScriptedRun, TraceHasTheWindowFramesAndCloseWithEscapedStrings) {
    wake = 0.05;
    onRecord = [this](dz::Record& record) {
        if (dz::toInt(record.get("type")) == poll) call("diz_render_stage", {stage});
    };
    // The title holds a quote and a newline, which the window line must show escaped. A render at
    // each 50 ms poll gives frame lines at 0, 50 and 100, with times written in milliseconds.
    run("wait 100\n", "Say \"hi\"\n");
    EXPECT_EQ(trace(), "0 window width=0 height=0 flags=12 title=\"Say \\\"hi\\\"\\n\" package=\"pkg\"\n"
                       "0 frame\n50 frame\n100 frame\n100 close\n");
}

TEST_F(ScriptedRun, TheEndOfTheScriptEndsTheRunEvenWithoutAClose) {
    // Nothing calls diz_close here, yet the run ends after the quit record that follows the last
    // script line, and no close line is traced.
    closeOnQuit = false;
    run("# nothing but a comment\n\n");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().type, quit);
    EXPECT_EQ(trace().find("close"), std::string::npos);
}

TEST_F(ScriptedRun, AQuitLineTheProgramIgnoresLetsTheScriptGoOn) {
    closeOnQuit = false;
    // The quit line gives a quit record at 0 that the handler ignores. The wait then runs to 2 s,
    // where the end of the script gives the second quit.
    run("quit\nwait 2000\n");
    EXPECT_THAT(clocksOf(quit), clocksAt({0, 2}));
}

TEST_F(ScriptedRun, NoRecordFollowsAClose) {
    onReady = [] {
        call("diz_close", {});
        call("diz_close", {});
    };
    // Closing from onReady, before the script starts, lets no record reach the handler, not even
    // the first poll; each close call still traces its own line at 0.
    run("wait 100\nmouse down 1 1\n");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(trace(), "0 window width=0 height=0 flags=12 title=\"T\" package=\"pkg\"\n0 close\n0 close\n");
}

// A scripted run opens nothing; it only records the links asked for.
TEST_F(ScriptedRun, LinksAreTracedAsGiven) {
    onReady = [] {
        call("diz_get_url", {"https://example.org/a?b=\"c\""});
        call("diz_get_url", {"mailto:someone@example.org"});
    };
    // An empty script still runs onReady, so both url lines land at time 0 with their inner quotes
    // escaped.
    run("");
    EXPECT_NE(
        trace().find("0 url \"https://example.org/a?b=\\\"c\\\"\"\n0 url \"mailto:someone@example.org\"\n"),
        std::string::npos)
        << trace();
}

TEST_F(ScriptedRun, AValueThrownByTheHandlerEndsTheRunAndIsThrownOn) {
    onRecord = [](dz::Record&) { dz::throwString("boom"); };
    // The handler's string comes back out of run(), and the handler saw only the first record.
    EXPECT_EQ(support::thrownBy([this] { run("wait 100\n"); }), "boom");
    EXPECT_EQ(seen.size(), 1u);
    // The run is over: another one can start.
    onRecord = nullptr;
    // With onRecord cleared, a second run in the same test reaches its quit record.
    run("wait 10\n");
    EXPECT_EQ(seen.back().type, quit);
}

TEST_F(ScriptedRun, DumpAndScreenshotAreWrittenWhole) {
    // The listing shows only the two named files beside the script and trace, with nothing left
    // over; the dump holds the stage node.
    run("dump " + dir + "/scene.json\nscreenshot " + dir + "/shot.png\n");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"scene.json", "script", "shot.png", "trace"}));
    std::ifstream scene(dir + "/scene.json");
    std::string text((std::istreambuf_iterator<char>(scene)), {});
    EXPECT_NE(text.find("\"kind\": \"stage\""), std::string::npos) << text;
}

TEST_F(ScriptedRun, DumpAndScreenshotReplaceOnlyRegularFilesAndTheRunGoesOn) {
    std::string pipe = dir + "/pipe", link = dir + "/link";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("scene.json", link);
    testing::internal::CaptureStderr();
    // The symlink names scene.json, which does not exist yet. The dump through it writes
    // scene.json and leaves the link a link, while the screenshot onto the FIFO is refused on
    // stderr. The run still reaches its quit at 0.1 s.
    run("dump " + link + "\nscreenshot " + pipe + "\nwait 100\n");
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("cannot write " + pipe), std::string::npos) << errors;
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::ifstream scene(dir + "/scene.json");
    std::string text((std::istreambuf_iterator<char>(scene)), {});
    EXPECT_NE(text.find("\"kind\": \"stage\""), std::string::npos) << text;
    EXPECT_EQ(clocksOf(quit), std::vector<double>{0.1});
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"link", "pipe", "scene.json", "script", "trace"}));
}

// Replacing the trace would send the rest of the run's lines, its close among them, to a file no name
// reaches any more.
TEST_F(ScriptedRun, DumpAndScreenshotOntoTheTraceAreRefusedAndTheTraceGoesOn) {
    std::string tracePath = dir + "/trace";
    std::ofstream{tracePath};
    std::filesystem::create_symlink("trace", dir + "/link");
    std::filesystem::create_hard_link(tracePath, dir + "/other");
    // The trace is named three ways: its own path, a symlink, and a hard link reached through a ./
    // path. Each dump and each screenshot to any of them is refused, giving six error lines.
    const std::string names[] = {tracePath, dir + "/link", dir + "/./other"};
    std::string script;
    for (const std::string& name : names)
        script += "dump " + name + "\nscreenshot " + name + "\n";
    testing::internal::CaptureStderr();
    run(script + "wait 100\n");
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 6) << errors;
    for (const std::string& name : names)
        EXPECT_THAT(errors, testing::HasSubstr("DIZ_SCRIPT: cannot write " + name + ": "));
    // Only the window and close lines remain, so no dump or screenshot overwrote the trace; a link
    // count of 2 shows "other" still shares its file.
    EXPECT_EQ(trace(), "0 window width=0 height=0 flags=12 title=\"T\" package=\"pkg\"\n100 close\n");
    EXPECT_EQ(std::filesystem::hard_link_count(tracePath), 2u);
}

TEST_F(ScriptedRun, InputLinesGiveTheirRecords) {
    // The seven input lines fill seen[1] through seen[7] in order; seen[0] and seen[8] are not
    // checked.
    run("touch begin 3 10 20 primary\ntouch end 3 1.5 2\nkey down 65 A\nkey up 66\nresize 300 200\n"
        "deactivate\nactivate\n");
    int stageId = dz::toInt(call("diz_display_object_get_id", {stage}));
    ASSERT_EQ(seen.size(), 9u);
    const auto& begin = seen[1];
    // The primary touch begin carries flag 0x8000 and the stage's id. The touch end on the same id
    // 3 carries 0x8000 too, without saying primary.
    EXPECT_EQ((std::vector<double>{double(begin.type), begin.x, begin.y, double(begin.value),
                                   double(begin.id), double(begin.flags)}),
              (std::vector<double>{15, 10, 20, 0, double(stageId), 0x8000}));
    EXPECT_EQ(seen[2].type, 17);
    EXPECT_EQ(seen[2].flags, 0x8000);
    EXPECT_DOUBLE_EQ(seen[2].x, 1.5);
    // Key down 65 A gives value and code 65 and targets the stage; key up 66 has no letter and
    // leaves code 0.
    EXPECT_EQ((std::vector<int>{seen[3].type, seen[3].value, seen[3].code, seen[3].id}),
              (std::vector<int>{1, 65, 65, stageId}));
    EXPECT_EQ((std::vector<int>{seen[4].type, seen[4].value, seen[4].code}), (std::vector<int>{3, 66, 0}));
    EXPECT_EQ((std::vector<double>{double(seen[5].type), seen[5].x, seen[5].y}),
              (std::vector<double>{8, 300, 200}));
    // A scripted resize line changes the stage width itself.
    EXPECT_EQ(dz::toInt(call("diz_stage_get_stage_width", {stage})), 300);
    EXPECT_EQ(seen[6].type, 21);
    EXPECT_EQ(seen[7].type, 20);
}

// Focus is set to the child twice, yet only one focus record comes, ahead of the key record. With
// the final quit that makes three records, both of the first two carrying the child's id.
TEST_F(ScriptedRun, AFocusChangeIsReportedAfterTheCallThatMadeIt) {
    dz::Value child;
    onReady = [this, &child] {
        child = call("diz_create_display_object", {});
        call("diz_doc_add_child", {stage, child});
        call("diz_stage_set_focus", {stage, child, dz::Value()});
        call("diz_stage_set_focus", {stage, child, dz::Value()});
    };
    run("key down 13\n");
    int childId = dz::toInt(call("diz_display_object_get_id", {child}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ((std::vector<int>{seen[0].type, seen[0].id}), (std::vector<int>{11, childId}));
    EXPECT_EQ((std::vector<int>{seen[1].type, seen[1].id}), (std::vector<int>{1, childId}));
}

} // namespace
