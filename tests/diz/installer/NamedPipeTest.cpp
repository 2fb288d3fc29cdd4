// A named pipe where the program expects a file: every reader gives its usual failure at once, instead
// of waiting for a writer that never comes. Each read runs in a child process that an alarm ends, so a
// reader that blocks fails its own case rather than hanging the run.
#include "diz/Loader.h"
#include "diz/display/BitmapData.h"
#include "diz/media/Sound.h"
#include "diz/net/URLRequest.h"
#include "diz/utils/ByteArray.h"
#include "support/ThrownText.h"
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct PipeRead {
    const char* reader;
    std::function<bool(const std::string&)> refuses;
};

const PipeRead pipeReads[] = {
    {"BitmapData.load",
     [](const std::string& pipe) {
         return diz::display::BitmapData::load(dz::String(pipe))->dizHandle.isNull();
     }},
    {"Sound",
     [](const std::string& pipe) {
         return support::thrownBy([&] {
                    new diz::media::Sound(new diz::net::URLRequest(dz::String(pipe)));
                }) == "Could not load:" + pipe;
     }},
    {"ByteArray.readFile",
     [](const std::string& pipe) { return diz::utils::ByteArray::readFile(dz::String(pipe)) == nullptr; }},
    {"freetype_import_font",
     [](const std::string& pipe) {
         dz::Value import(diz::Loader::load("freetype_import_font", 3));
         return dz::call(import, {dz::String(pipe), dz::Value(), 0x5000}).isNull();
     }},
};

// Runs in the child: a fresh pipe nobody writes to, read once.
bool refusesAPipe(const PipeRead& read) {
    alarm(30);
    char folder[] = "/tmp/named-pipe-XXXXXX";
    if (!mkdtemp(folder)) return false;
    std::string pipe = std::string(folder) + "/asset.png";
    bool refused = mkfifo(pipe.c_str(), 0600) == 0 && read.refuses(pipe);
    unlink(pipe.c_str());
    rmdir(folder);
    return refused;
}

TEST(NamedPipeDeathTest, EveryFileReaderRefusesANamedPipeAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const PipeRead& read : pipeReads)
        EXPECT_EXIT(std::exit(refusesAPipe(read) ? 0 : 1), testing::ExitedWithCode(0), "") << read.reader;
}

} // namespace
