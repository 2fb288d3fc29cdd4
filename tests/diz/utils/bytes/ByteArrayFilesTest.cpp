/*
 * Checks writeFile and readFile against a temporary folder that SetUp creates and TearDown
 * removes. writeFile reports failure only on stderr, so the overwrite helper calls the native
 * primitive diz_byte_array_overwrite_file by name to get its yes-or-no answer. The tests check
 * round trips, null results for anything that is not a regular file, and failed writes that change
 * nothing. A named pipe must never be opened. A death test runs a write in a child process under a
 * small file size limit and checks that the old file survives whole, with nothing left behind.
 */
#include "ByteArraySupport.h"
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace bytes_test;
namespace fs = std::filesystem;

class ByteArrayFiles : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/bytearray-files-XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so pattern holds the created name; a null result
        // stops the test before it runs.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    static std::string fileText(const std::string& file) {
        // Binary mode keeps NUL and 0xFF bytes, which the round trip compares.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void putText(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // The native write itself, which tells whether it was done.
    static bool overwrite(const std::string& file, ByteArray* array) {
        // The primitive is fetched from the array by name and called with the path and the array
        // as plain values; toBool turns its result into the outcome.
        return dz::toBool(
            dz::call(array->getFieldByName("diz_byte_array_overwrite_file"),
                     {dz::Value(dz::String(file)), dz::Value(static_cast<dz::Object*>(array))}));
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename());
        // Sorted, so comparisons do not depend on directory order.
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path folder;
};

TEST_F(ByteArrayFiles, WriteThenReadRoundTripsAndReplacesTheWholeFile) {
    putText(path("data"), std::string(100, 'x'));
    auto* array = arrayOf({0, 1, 0xFF, 0, 'z'});
    // The cursor at 3 shows that writeFile writes the whole content from index 0. The 100 old
    // bytes show that the file is replaced, not overwritten in part.
    array->position = 3;
    array->writeFile(dz::String(path("data")));
    EXPECT_EQ(fileText(path("data")), std::string("\0\1\xFF\0z", 5));

    ByteArray* read = ByteArray::readFile(dz::String(path("data")));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(contentOf(read), contentOf(array));
    EXPECT_EQ(read->position, 0);
    EXPECT_TRUE(read->bigEndian);

    (new ByteArray())->writeFile(dz::String(path("empty")));
    // An empty array still writes a file, which reads back as an empty, non-null array.
    ByteArray* empty = ByteArray::readFile(dz::String(path("empty")));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->length, 0);
}

TEST_F(ByteArrayFiles, ReadingWhatIsNoRegularFileGivesNull) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    putText(path("a"), "a");
    // A missing file, a folder, a FIFO, an empty string, a null string and a path with an embedded
    // NUL each give null. The last must not be read as the file "a" named before its NUL.
    const dz::String paths[] = {dz::String(path("missing")),
                                dz::String(folder.string()),
                                dz::String(path("pipe")),
                                dz::String(""),
                                dz::String(),
                                dz::String(path("a") + std::string("\0b", 2))};
    for (const dz::String& p : paths) {
        SCOPED_TRACE(p.c_str());
        EXPECT_EQ(ByteArray::readFile(p), nullptr);
    }
}

TEST_F(ByteArrayFiles, AWriteThatCannotBeDoneIsReportedAndTouchesNothing) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    auto* array = arrayOf({'n', 'e', 'w'});
    // A file in a missing folder, the folder itself, the FIFO, and a NUL path whose part before
    // the NUL names "kept" are each refused with a "cannot write" message.
    const std::string targets[] = {path("no-such-folder/file"), folder.string(), path("pipe"),
                                   path("kept") + std::string("\0.bak", 5)};
    putText(path("kept"), "old");
    for (const std::string& target : targets) {
        SCOPED_TRACE(target.c_str());
        testing::internal::CaptureStderr();
        array->writeFile(dz::String(target));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write"), std::string::npos);
    }
    // "kept" still holds "old" and the folder holds only pipe and kept, so no failed write touched
    // a file or left a temporary one.
    EXPECT_EQ(fileText(path("kept")), "old");
    EXPECT_FALSE(fs::exists(path("no-such-folder")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// A reader that opened the pipe first would take the open and close of a writer as the end of its data.
TEST_F(ByteArrayFiles, AWriteToANamedPipeNeverOpensIt) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    // O_NONBLOCK lets the reader open the FIFO without waiting for a writer.
    int reader = open(path("pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(overwrite(path("pipe"), arrayOf({'n', 'e', 'w'})));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "diz_byte_array_overwrite_file: cannot write \"" + path("pipe") + "\": not a regular file\n");
    // Until a writer has come and gone the reader sees no hang-up.
    pollfd waiting = {reader, POLLIN, 0};
    // A zero-timeout poll returning 0 means the reader sees neither data nor hang-up, so no writer
    // ever opened the pipe.
    EXPECT_EQ(poll(&waiting, 1, 0), 0) << "revents " << waiting.revents;
    close(reader);
    EXPECT_EQ(names(), std::vector<std::string>{"pipe"});
}

class ByteArrayFilesDeathTest : public ByteArrayFiles {
protected:
    // In the child: writes more than the file size limit allows over `data`, which holds `old`, and ends
    // with status 0 when the write failed and left the folder as it was.
    [[noreturn]] void writePastTheLimit(const std::string& old) {
        // As during a run, which ignores SIGXFSZ, so the write fails with EFBIG part-way through.
        std::signal(SIGXFSZ, SIG_IGN);
        // A 64 KiB limit against a 400 KiB array of zeros makes the write fail part-way.
        rlimit limit = {64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        bool written = overwrite(path("data"), new ByteArray(400 * 1024));
        // Success needs all three: the write reported failure, the old text is intact, and the
        // folder holds only "data".
        bool kept = !written && fileText(path("data")) == old && names() == std::vector<std::string>{"data"};
        // _Exit skips TearDown and destructors, so the child removes its folder itself.
        fs::remove_all(folder);
        std::_Exit(kept ? 0 : 3);
    }
};

TEST_F(ByteArrayFilesDeathTest, AWriteCutShortKeepsTheOldFileWholeAndLeavesNothingBehind) {
    // With the threadsafe style the child re-runs this test from the start in a new process, with
    // its own folder from SetUp.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string old = "twenty bytes of old\n";
    putText(path("data"), old);
    // The folder name varies, so the regex matches it with [^/]*; EFBIG is reported as "File too
    // large".
    EXPECT_EXIT(writePastTheLimit(old), testing::ExitedWithCode(0),
                testing::MatchesRegex(
                    "diz_byte_array_overwrite_file: cannot write \"/tmp/bytearray-files-[^/]*/data\": "
                    "File too large\n"));
}

} // namespace
