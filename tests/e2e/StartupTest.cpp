/*
 * End-to-end tests that spawn the program with a script and check its exit status, output and
 * trace. It opens a window, draws frames at a steady 30 per virtual second and closes on quit or
 * when the script ends. When libraries are missing beside it, start-up ends with a single error
 * line.
 */
#include "ZeltrinRun.h"
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using e2e::RunResult;
using e2e::ZeltrinRun;

TEST(Startup, AScriptedRunAsksForTheWindowDrawsFramesAndCloses) {
    ZeltrinRun zeltrin;
    // Two 500 ms waits make 1000 ms of virtual time, hence about 30 frames and a close at clock
    // 1000.
    RunResult run = zeltrin.run("wait 500\nwait 500\nquit\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    ASSERT_NE(run.first("window"), nullptr);
    EXPECT_EQ(run.first("window")->args,
              "width=0 height=0 flags=12 title=\"Zeltrin: ponu Lite\" package=\"com.qarlo.zeltrinponulite\"");
    // Accepts 28 to 32 frames.
    EXPECT_NEAR(run.count("frame"), 30, 2);
    ASSERT_EQ(run.count("close"), 1);
    EXPECT_EQ(run.trace.back().event, "close");
    EXPECT_EQ(run.trace.back().clock, 1000);
}

TEST(Startup, TenSecondsOfVirtualTimePassWithoutWaiting) {
    ZeltrinRun zeltrin;
    // Ten virtual seconds must finish inside the default 5 second guard for the status to be 0.
    RunResult run = zeltrin.run("wait 10000\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NEAR(run.count("frame"), 300, 5);
    EXPECT_EQ(run.count("close"), 1);
}

// Frames keep to 1/30 s of virtual time however long the run goes: thirty in every second after the
// first, 33 or 34 whole milliseconds apart, whatever lengths the waits have.
TEST(Startup, ThirtyFramesInEveryVirtualSecondWithoutDrift) {
    constexpr int seconds = 40;
    std::string script;
    for (int second = 0; second < seconds; ++second)
        script += "wait 250\nwait 1\nwait 99\nwait 650\n";
    ZeltrinRun zeltrin;
    // A 120 second guard, since 40 virtual seconds run under the check.
    RunResult run = zeltrin.run(script, 120);
    ASSERT_EQ(run.status, 0);
    std::vector<int> perSecond(seconds);
    std::vector<long long> frames;
    for (const e2e::TraceLine& line : run.trace) {
        // Frames before 1000 ms and from the last second on are left out; gaps are measured
        // between consecutive counted frames.
        if (line.event != "frame" || line.clock < 1000 || line.clock >= seconds * 1000) continue;
        ++perSecond[line.clock / 1000];
        if (!frames.empty()) {
            EXPECT_THAT(line.clock - frames.back(), testing::AnyOf(33, 34)) << line.clock;
        }
        frames.push_back(line.clock);
    }
    for (int second = 1; second < seconds; ++second)
        EXPECT_EQ(perSecond[second], 30) << "second " << second;
}

// The program alone in a folder, with some of its libraries beside it.
struct CopiedProgram : testing::Test {
    ZeltrinRun scratch{""};
    std::string program(std::initializer_list<const char*> libraries) {
        namespace fs = std::filesystem;
        // The copy goes into the scratch run's temporary folder, which is removed with the
        // fixture.
        fs::path folder = fs::path(scratch.folder()) / "program";
        fs::create_directories(folder);
        for (const char* file : {"zeltrin"})
            fs::copy_file(ZeltrinRun::besideTests(file), folder / file);
        for (const char* library : libraries)
            fs::copy_file(ZeltrinRun::besideTests(library), folder / library);
        return (folder / "zeltrin").string();
    }
};

TEST_F(CopiedProgram, WithoutTheNativeLibraryStartUpEndsWithOneErrorLine) {
    ZeltrinRun zeltrin(program({"libdizrt.so"}));
    RunResult run = zeltrin.run("quit\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Error : Null Function Pointer\n");
}

TEST_F(CopiedProgram, WithoutTheServiceLibraryStartUpEndsWithOneErrorLine) {
    // With both libraries present, start-up gets further and fails on a module instead, before any
    // window.
    ZeltrinRun zeltrin(program({"libdizrt.so", "libdiz.so"}));
    RunResult run = zeltrin.run("quit\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Error : Could not load module webos-extensions@webos_pdl_servicecall\n");
    EXPECT_EQ(run.count("window"), 0);
}

} // namespace
