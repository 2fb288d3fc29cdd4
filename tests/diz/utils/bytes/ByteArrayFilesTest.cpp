#include "ByteArraySupport.h"
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

using namespace bytes_test;
namespace fs = std::filesystem;

class ByteArrayFiles : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/bytearray-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    static std::string fileText(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void putText(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path folder;
};

TEST_F(ByteArrayFiles, WriteThenReadRoundTripsAndReplacesTheWholeFile) {
    putText(path("data"), std::string(100, 'x'));
    auto* array = arrayOf({0, 1, 0xFF, 0, 'z'});
    array->position = 3;
    array->writeFile(dz::String(path("data")));
    EXPECT_EQ(fileText(path("data")), std::string("\0\1\xFF\0z", 5));

    ByteArray* read = ByteArray::readFile(dz::String(path("data")));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(contentOf(read), contentOf(array));
    EXPECT_EQ(read->position, 0);
    EXPECT_TRUE(read->bigEndian);

    (new ByteArray())->writeFile(dz::String(path("empty")));
    ByteArray* empty = ByteArray::readFile(dz::String(path("empty")));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->length, 0);
}

TEST_F(ByteArrayFiles, ReadingWhatIsNoRegularFileGivesNull) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    putText(path("a"), "a");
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
    const std::string targets[] = {path("no-such-folder/file"), folder.string(), path("pipe"),
                                   path("kept") + std::string("\0.bak", 5)};
    putText(path("kept"), "old");
    for (const std::string& target : targets) {
        SCOPED_TRACE(target.c_str());
        testing::internal::CaptureStderr();
        array->writeFile(dz::String(target));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write"), std::string::npos);
    }
    EXPECT_EQ(fileText(path("kept")), "old");
    EXPECT_FALSE(fs::exists(path("no-such-folder")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

} // namespace
