// How a scripted run ends when its script, its trace or a signal cuts it short. Each run is in a child
// process: a failure of the harness sets the exit status of the whole process, and a signal must be
// able to end it without taking the other tests along.
#include "harness/HarnessFailure.h"
#include "native/stage/ScriptedRun.h"
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;
using diz::harness::harnessFailureStatus;
using native_testing::call;
using testing::ExitedWithCode;
using testing::HasSubstr;

constexpr int quit = 10;
// The child's status when a check inside it did not hold; no failure of the run gives it.
constexpr int checkFailed = 3;

class ScriptedRunDeathTest : public native_testing::ScriptedRun {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ScriptedRun::SetUp();
    }

    // Ends the child with its folder removed: through exit, so a failure of the run sets the status,
    // or at once with checkFailed.
    [[noreturn]] void endChild(bool checksHeld) {
        std::filesystem::remove_all(dir);
        if (!checksHeld) std::_Exit(checkFailed);
        std::exit(0);
    }

    // The run got as far as `clock` seconds and ended through the quit record and a close line.
    bool endedAt(double clock) const {
        std::vector<double> quits = clocksOf(quit);
        return quits.size() == 1 && std::abs(quits[0] - clock) < 1e-9 && seen.back().type == quit;
    }
    bool closeTraced(const std::string& line) const { return trace().ends_with(line); }
};

// Standard error holds one line about the trace, and it matches `pattern`.
testing::Matcher<const std::string&> oneTraceLine(const std::string& pattern) {
    return testing::AllOf(testing::ContainsRegex(pattern),
                          testing::Not(testing::ContainsRegex("DIZ_TRACE.*DIZ_TRACE")));
}

TEST_F(ScriptedRunDeathTest, AMalformedLineEndsTheRunWithAFailureStatusShowingTheLineEscaped) {
    EXPECT_EXIT(
        {
            run("wait 10\n\nwait\x1b[2J t\0en\nwait 1000\n"s);
            endChild(endedAt(0.01) && closeTraced("10 close\n"));
        },
        ExitedWithCode(harnessFailureStatus),
        HasSubstr("DIZ_SCRIPT line 3: malformed: wait\\x1b[2J t\\x00en\n"));
}

TEST_F(ScriptedRunDeathTest, AScriptLineThatCannotBeReadEndsTheRunWithAFailureStatus) {
    EXPECT_EXIT(
        {
            setenv("DIZ_SCRIPT", (dir + "/missing").c_str(), 1);
            start();
            endChild(endedAt(0) && closeTraced("0 close\n"));
        },
        ExitedWithCode(harnessFailureStatus), HasSubstr("DIZ_SCRIPT line 1: cannot read /tmp/diz-run-"));
}

TEST_F(ScriptedRunDeathTest, AScriptLineOverTheLimitEndsTheRunSayingSoAndGivingTheLimit) {
    EXPECT_EXIT(
        {
            run("wait 10\n" + std::string(100000, '#') + "\n");
            endChild(endedAt(0.01) && closeTraced("10 close\n"));
        },
        ExitedWithCode(harnessFailureStatus),
        HasSubstr("DIZ_SCRIPT line 2: too long: the limit is 65536 bytes\n"));
}

TEST_F(ScriptedRunDeathTest, ATraceThatCannotBeOpenedStopsTheRunBeforeStartUp) {
    struct Case {
        std::string place, reason;
    };
    for (const Case& c : {Case{"", "Is a directory"}, Case{"/missing/trace", "No such file or directory"}}) {
        EXPECT_EXIT(
            {
                setenv("DIZ_TRACE", (dir + c.place).c_str(), 1);
                run("wait 100\n");
                endChild(seen.empty());
            },
            ExitedWithCode(harnessFailureStatus),
            oneTraceLine("DIZ_TRACE: cannot open /tmp/diz-run-[^/]*" + c.place + ": " + c.reason + "\n"))
            << c.reason;
    }
}

// Opening the full device for appending and writing to it leaves it as it is.
TEST_F(ScriptedRunDeathTest, AFullDiskEndsTracingWithOneLineAndTheRunGoesOn) {
    EXPECT_EXIT(
        {
            setenv("DIZ_TRACE", "/dev/full", 1);
            onReady = [] { call("diz_get_url", {"https://example.org"}); };
            run("wait 100\n");
            endChild(endedAt(0.1));
        },
        ExitedWithCode(harnessFailureStatus),
        oneTraceLine("DIZ_TRACE: cannot write /dev/full: No space left on device\n"));
}

TEST_F(ScriptedRunDeathTest, ATracePipeWhoseReaderHasGoneIsAFailedWriteNotADeathBySignal) {
    EXPECT_EXIT(
        {
            std::string pipe = dir + "/trace.pipe";
            mkfifo(pipe.c_str(), 0600);
            // Opened first, so the run's open for writing does not wait for a reader.
            int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
            setenv("DIZ_TRACE", pipe.c_str(), 1);
            onReady = [reader] {
                close(reader);
                call("diz_get_url", {"https://example.org"});
            };
            run("wait 100\n");
            endChild(endedAt(0.1));
        },
        ExitedWithCode(harnessFailureStatus),
        oneTraceLine("DIZ_TRACE: cannot write /tmp/diz-run-[^/]*/trace.pipe: Broken pipe\n"));
}

// The limit leaves room for the script and the trace, not for the scene dump.
TEST_F(ScriptedRunDeathTest, AFileSizeLimitIsAFailedWriteNotADeathBySignal) {
    EXPECT_EXIT(
        {
            std::string scene = dir + "/scene.json";
            std::ofstream(scene) << "old";
            rlimit limit;
            limit.rlim_cur = limit.rlim_max = 256;
            setrlimit(RLIMIT_FSIZE, &limit);
            onReady = [this] {
                for (int i = 0; i < 10; ++i)
                    call("diz_doc_add_child", {stage, call("diz_create_display_object", {})});
            };
            run("dump " + scene + "\nwait 100\n");
            std::ifstream kept(scene);
            std::string text((std::istreambuf_iterator<char>(kept)), {});
            endChild(endedAt(0.1) && closeTraced("100 close\n") && text == "old" &&
                     std::distance(std::filesystem::directory_iterator(dir), {}) == 3);
        },
        ExitedWithCode(0),
        testing::MatchesRegex("DIZ_SCRIPT: cannot write /tmp/diz-run-[^/]*/scene.json: File too large\n"));
}

TEST_F(ScriptedRunDeathTest, QuitSignalsEndTheRunThroughTheQuitRecordAndClose) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        EXPECT_EXIT(
            {
                onReady = [signal] { raise(signal); };
                run("wait 1000\nwait 1000\n");
                endChild(endedAt(0) && closeTraced("0 close\n"));
            },
            ExitedWithCode(0), "")
            << strsignal(signal);
    }
}

// The signal comes from the handler at the poll of virtual second 1, a day before the wait's end.
TEST_F(ScriptedRunDeathTest, AQuitSignalDuringAWaitEndsTheRunAtTheTimeReached) {
    EXPECT_EXIT(
        {
            wake = 0.125;
            bool raised = false;
            onRecord = [&](dz::Record&) {
                call("diz_render_stage", {stage});
                if (raised || dz::toFloat(call("diz_time_stamp", {})) < 1.0) return;
                raised = true;
                raise(SIGTERM);
            };
            run("wait 86400000\n");
            endChild(endedAt(1) && closeTraced("1000 frame\n1000 close\n"));
        },
        ExitedWithCode(0), "");
}

} // namespace
