// Engine timers and frames of the real stage in a scripted run: the virtual clock reaches every due time
// the program hands over, so a timer due at T fires at T and before the script's next line, and frames
// keep their rate however long the run goes.
#include "StageFixture.h"
#include "diz/events/KeyboardEvent.h"
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace stage_testing;

class ScriptedClock : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/scripted-clock-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        Timer::sRunningTimers = new dz::Array<Timer*>();
    }
    void TearDown() override {
        unsetenv("DIZ_SCRIPT");
        Timer::sRunningTimers = new dz::Array<Timer*>();
        std::filesystem::remove_all(folder);
    }

    // Runs the script on a real stage at `frameRate`; `onStage` is called once the stage exists.
    void run(double frameRate, const std::string& script, std::function<void(Stage&)> onStage) {
        std::string path = folder + "/script";
        std::ofstream(path) << script;
        setenv("DIZ_SCRIPT", path.c_str(), 1);
        dz::Value ready(dz::makeClosure([=](std::span<const dz::Value> args) {
            dz::Value node = dz::call(harness("diz_get_frame_stage", 1), {dz::arg(args, 0)});
            auto* stage = new Stage(node, 0, 0);
            stage->dizSetFrameRate(frameRate);
            onStage(*stage);
            return dz::Value();
        }));
        dz::call(harness("diz_create_main_frame", -1), {ready, 0, 0, 12, "T", "pkg", dz::Value()});
    }

    // A function that writes the engine clock, in milliseconds, into `times`.
    static dz::Function* clockInto(std::vector<double>& times) {
        return dz::makeClosure([&times](std::span<const dz::Value>) {
            times.push_back(Timer::GetMS());
            return dz::Value();
        });
    }

    std::string folder;
};

// The parameter is the frame rate.
class TimersInAScriptedRun : public ScriptedClock, public testing::WithParamInterface<double> {};

// A key line after the wait marks where the script went on: every run due by then has come before it.
TEST_P(TimersInAScriptedRun, FireExactlyWhenDueAndBeforeTheNextLine) {
    std::vector<double> fired, keys;
    run(GetParam(), "wait 1000\nkey down 65\nwait 1\n", [&](Stage& stage) {
        (new Timer(100))->run = clockInto(fired);
        stage.addEventListener(diz::events::KeyboardEvent::KEY_DOWN,
                               dz::Value(dz::makeClosure([&](std::span<const dz::Value>) {
                                   keys.push_back(double(fired.size()));
                                   return dz::Value();
                               })));
    });
    std::vector<double> whole;
    for (double at : fired)
        whole.push_back(std::floor(at));
    EXPECT_EQ(whole, (std::vector<double>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    for (double at : fired)
        EXPECT_LT(at - std::floor(at), 1e-6) << at;
    EXPECT_EQ(keys, std::vector<double>{10});
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TimersInAScriptedRun, testing::Values(0.0, 30.0),
                         [](const auto& info) { return "At" + std::to_string(int(info.param)); });

// Waits of every length end between frames; the frames neither drift nor come a millisecond late.
TEST_F(ScriptedClock, ThirtyFramesEveryVirtualSecondWithoutDrift) {
    std::vector<double> frames;
    std::string script;
    for (int second = 0; second < 60; ++second)
        script += "wait 250\nwait 1\nwait 99\nwait 650\n";
    run(30, script,
        [&](Stage& stage) { stage.addEventListener(Event::ENTER_FRAME, dz::Value(clockInto(frames))); });
    ASSERT_EQ(frames.size(), 60u * 30);
    for (size_t k = 0; k < frames.size(); ++k)
        ASSERT_NEAR(frames[k], (k + 1) * 1000.0 / 30, 1e-3) << "frame " << k;
}

} // namespace
