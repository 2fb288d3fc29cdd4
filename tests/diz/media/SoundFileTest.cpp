// Loading sound files: broken files, where relative paths are found, and the trace of started channels.
#include "core/AssetPath.h"
#include "diz/media/SoundTesting.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace sound_testing;
namespace fs = std::filesystem;

namespace {

// The whole process traces to one file, so every started channel is written down.
class TraceFile : public testing::Environment {
public:
    // Runs once before any test, so every channel the process starts is written to this file.
    void SetUp() override { setenv("DIZ_TRACE", path().c_str(), 1); }
    static std::string path() {
        // The file is named by process id, so concurrent runs write separate files.
        return (fs::temp_directory_path() / ("media-trace-" + std::to_string(getpid()))).string();
    }
    void TearDown() override { fs::remove(path()); }
};
const auto* traceFile = testing::AddGlobalTestEnvironment(new TraceFile);

// Rereads the whole file on each call and gives its last line, or an empty string if the file has
// none.
std::string lastTraceLine() {
    std::ifstream in(TraceFile::path());
    std::string line, last;
    while (std::getline(in, line))
        last = line;
    return last;
}

using SoundFileTest = VirtualClockTest;

TEST_F(SoundFileTest, BrokenFilesGiveCouldNotLoadAndNoChannel) {
    // Each case throws "Could not load:" with the path as given. The pointer stays null because
    // the constructor never returns, and missing.wav names no file at all.
    const char* names[] = {"empty.wav",         "truncated-header.wav", "wrong-chunk-sizes.wav",
                           "zero-channels.wav", "absurd-rate.wav",      "data-past-end.wav",
                           "png-renamed.wav",   "missing.wav"};
    for (const char* name : names) {
        std::string path = fixture(name);
        Sound* sound = nullptr;
        EXPECT_EQ(thrownBy([&] { sound = loadSound(path); }), "Could not load:" + path) << name;
        EXPECT_EQ(sound, nullptr);
    }
    // A Sound created without a request whose first load fails keeps no handle, plays nothing and
    // lists no channel.
    auto* unloaded = new Sound();
    EXPECT_EQ(thrownBy([&] { unloaded->load(request(fixture("empty.wav"))); }),
              "Could not load:" + fixture("empty.wav"));
    EXPECT_TRUE(unloaded->dizHandle.isNull());
    EXPECT_EQ(unloaded->play(), nullptr);
    EXPECT_EQ(listed(), 0);
}

TEST_F(SoundFileTest, StereoFilesLoadToo) {
    Sound* sound = loadSound(fixture("stereo-tone.wav"));
    EXPECT_NEAR(sound->dizGetLength(), 100, 0.5);
}

// A relative path names a file beside the program, never one in the working directory.
TEST_F(SoundFileTest, RelativePathsAreFoundBesideTheProgram) {
    const std::string name = "relative-probe-" + std::to_string(getpid()) + ".wav";
    fs::path work = fs::temp_directory_path() / ("media-cwd-" + std::to_string(getpid()));
    fs::create_directories(work);
    fs::copy_file(fixture("tone.wav"), work / name, fs::copy_options::overwrite_existing);
    fs::path previous = fs::current_path();
    fs::current_path(work);
    // A copy in the working directory alone is not found.
    EXPECT_EQ(thrownBy([&] { loadSound(name); }), "Could not load:" + name);

    fs::path besideProgram = fs::path(diz::core::assetBase()) / name;
    fs::copy_file(fixture("tone.wav"), besideProgram, fs::copy_options::overwrite_existing);
    // "nothing" is what thrownBy gives when no exception is thrown, so this load succeeds.
    EXPECT_EQ(thrownBy([&] { loadSound(name); }), "nothing");
    fs::remove(besideProgram);
    // The working directory is restored before the temporary one is removed.
    fs::current_path(previous);
    fs::remove_all(work);
}

TEST_F(SoundFileTest, EveryStartedChannelIsTracedWithThePathAsPassed) {
    const std::string path = fixture("tone.wav");
    Sound* sound = loadSound(path);
    // Each trace line is the virtual clock in ms, the word sound and the quoted path as passed:
    // 1250, then 1250 + 250 = 1500.
    advanceMs(1250);
    sound->play();
    EXPECT_EQ(lastTraceLine(), "1250 sound \"" + path + "\"");
    advanceMs(250);
    sound->play();
    EXPECT_EQ(lastTraceLine(), "1500 sound \"" + path + "\"");
}

} // namespace
