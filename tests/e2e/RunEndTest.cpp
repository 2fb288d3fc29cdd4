// How the real program's scripted run ends when the script is bad or a signal cuts it short.
#include "ZeltrinRun.h"
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::string_literals;
using e2e::RunResult;
using e2e::ZeltrinRun;
using e2e::ZeltrinSession;

TEST(RunEnd, AMalformedLineEndsTheRunWithAFailureStatusAndTheLineEscaped) {
    ZeltrinRun zeltrin;
    RunResult run = zeltrin.run("wait 100\nwait\x1b[2J 5\0x\nwait 1000\n"s);
    EXPECT_GT(run.status, 0);
    EXPECT_NE(run.err.find("DIZ_SCRIPT line 2: malformed: wait\\x1b[2J 5\\x00x\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back().event, "close");
    EXPECT_EQ(run.trace.back().clock, 100);
}

TEST(RunEnd, AScriptReadToItsEndEndsWithStatusZero) {
    ZeltrinRun zeltrin;
    RunResult run = zeltrin.run("wait 100\n# a comment\n\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

// A closed terminal ends the run as a terminate signal does, leaving no half-written file behind.
TEST(RunEnd, AHangUpEndsTheRunThroughClose) {
    ZeltrinSession session;
    ASSERT_TRUE(session.send("wait 200\n"));
    ASSERT_NE(session.dump(), "");
    ASSERT_EQ(kill(session.pid(), SIGHUP), 0);
    RunResult run = session.finish();
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back().event, "close");
    for (const auto& entry : std::filesystem::directory_iterator(session.folder()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// A terminate signal that comes during a day-long wait ends the run at the virtual time it had reached,
// not a day later. The signal is sent once frames past the wait's first second are traced.
TEST(RunEnd, ATerminateSignalDuringALongWaitClosesAtTheTimeReached) {
    constexpr long long day = 86400000;
    ZeltrinSession session;
    ASSERT_TRUE(session.send("wait " + std::to_string(day) + "\n"));
    auto pastASecond = [&] {
        std::vector<e2e::TraceLine> lines = session.trace();
        return !lines.empty() && lines.back().event == "frame" && lines.back().clock > 1000;
    };
    auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pastASecond() && std::chrono::steady_clock::now() < guard)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(pastASecond());
    ASSERT_EQ(kill(session.pid(), SIGTERM), 0);
    RunResult run = session.finish();
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back().event, "close");
    EXPECT_LT(run.trace.back().clock, day / 10);
    auto lastFrame = std::find_if(run.trace.rbegin(), run.trace.rend(),
                                  [](const e2e::TraceLine& line) { return line.event == "frame"; });
    ASSERT_NE(lastFrame, run.trace.rend());
    EXPECT_LT(lastFrame->clock, day / 10);
}

} // namespace
