/*
 * Checks ScriptReader, which hands out one script line per next() call and reports Line, End,
 * TooLong or Failed. Each test gets its own temporary folder and writes a pipe or file there
 * before building the reader. The cases cover reading a pipe without taking bytes ahead, a last
 * line without line end, the exact length limit, and a missing file.
 */
#include "harness/ScriptReader.h"
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using diz::harness::ScriptReader;
using Status = ScriptReader::Status;

class ScriptReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/diz-script-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
};

TEST_F(ScriptReaderTest, APipeIsReadOneLineAtATimeWithNothingTakenAhead) {
    std::string path = dir + "/pipe";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Held open for reading so the writer's open does not wait; the reader opens its own end.
    int keep = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    // Opening the pipe for writing would block if no reader were open; keep supplies that reader.
    int writer = open(path.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    std::string lines = "dump a.json\nwait 10\n";
    // The whole script is queued before the reader opens, so a reader that read ahead could take
    // both lines at once.
    ASSERT_EQ(write(writer, lines.data(), lines.size()), ssize_t(lines.size()));

    ScriptReader reader(path);
    std::string line;
    ASSERT_EQ(reader.next(line), Status::Line);
    EXPECT_EQ(line, "dump a.json");
    int unread = 0;
    // FIONREAD reports the bytes still queued in the pipe; the 8 left are "wait 10\n", so the
    // first next() consumed exactly the 12 bytes of "dump a.json\n".
    ASSERT_EQ(ioctl(writer, FIONREAD, &unread), 0);
    EXPECT_EQ(unread, 8);

    ASSERT_EQ(reader.next(line), Status::Line);
    EXPECT_EQ(line, "wait 10");
    // lineNumber counts the lines handed out so far.
    EXPECT_EQ(reader.lineNumber(), 2);
    // With both the writer and keep closed, no writer remains, so next() sees end of input instead
    // of waiting.
    close(writer);
    close(keep);
    EXPECT_EQ(reader.next(line), Status::End);
}

TEST_F(ScriptReaderTest, ALastLineWithoutLineEndIsStillALine) {
    std::string path = dir + "/script";
    FILE* file = fopen(path.c_str(), "w");
    // The leading line end makes an empty first line.
    fputs("\nquit", file);
    fclose(file);
    ScriptReader reader(path);
    std::string line;
    EXPECT_EQ(reader.next(line), Status::Line);
    EXPECT_EQ(line, "");
    EXPECT_EQ(reader.next(line), Status::Line);
    EXPECT_EQ(line, "quit");
    EXPECT_EQ(reader.next(line), Status::End);
}

// A line of the longest length is read whole; one byte more is too long, not a failure to read.
TEST_F(ScriptReaderTest, ALineOverTheLimitIsTooLong) {
    using diz::harness::maximumScriptLine;
    struct Case {
        size_t length;
        Status status;
    };
    for (const Case& c :
         {Case{maximumScriptLine, Status::Line}, Case{maximumScriptLine + 1, Status::TooLong}}) {
        std::string path = dir + "/script";
        FILE* file = fopen(path.c_str(), "w");
        // The limit counts the line's text without its line end.
        fputs((std::string(c.length, '#') + "\n").c_str(), file);
        fclose(file);
        ScriptReader reader(path);
        std::string line;
        EXPECT_EQ(reader.next(line), c.status) << c.length;
        // A line refused as too long is not counted, so lineNumber stays 0.
        EXPECT_EQ(reader.lineNumber(), c.status == Status::Line ? 1 : 0) << c.length;
    }
}

TEST_F(ScriptReaderTest, AMissingFileFails) {
    ScriptReader reader(dir + "/none");
    std::string line;
    // Building the reader on a missing path reports nothing; the failure shows as Failed from the
    // first next().
    EXPECT_EQ(reader.next(line), Status::Failed);
}

} // namespace
