// Both writers that replace a file whole: the harness's dumps and screenshots, and the byte-array write.
#include "diz/utils/ByteArray.h"
#include "harness/OutputFile.h"
#include "support/FileText.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using diz::utils::ByteArray;

// Sorted so the folder's listing can be compared with an exact expected list.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Builds the array one byte at a time, then calls its overwrite-file field with the path and the
// array itself.
bool overwriteByteArrayFile(const std::string& path, std::string_view bytes) {
    auto* array = new ByteArray();
    for (char byte : bytes)
        array->writeByte(byte);
    return dz::toBool(dz::call(array->getFieldByName("diz_byte_array_overwrite_file"),
                               {dz::Value(dz::String(path)), dz::Value(static_cast<dz::Object*>(array))}));
}

struct Writer {
    const char* name;
    std::function<bool(const std::string& path, std::string_view bytes)> write;
};

// Each test loops over both writers, so both must meet the same rules.
const Writer writers[] = {
    {"dump or screenshot", [](const std::string& path,
                              std::string_view bytes) { return diz::harness::writeOutputFile(path, bytes); }},
    {"byte-array write", &overwriteByteArrayFile},
};

// The longest name one folder takes, and a path near the longest the system takes, in deep folders.
constexpr size_t longName = 250, longPath = 4093;

struct LongName {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;
};

const LongName longNames[] = {
    {"a 250-character name", [](const fs::path& dir) { return dir / std::string(longName, 'n'); }},
    {"a 4,093-character path",
     [](const fs::path& dir) {
         // Folders of 200 characters, then a file name of 50 to 251 that makes up the rest.
         fs::path folder = dir;
         // 200-character folders are added while there is still room for a separator, another
         // folder, a separator and a 50-character name. From a 23-character base such as
         // /tmp/diz-replace-XXXXXX, the folder path stops at 3,842 characters, leaving a file name
         // of 4,093 - 3,842 - 1 = 250.
         while (folder.string().size() + 1 + 200 + 1 + 50 < longPath)
             folder /= std::string(200, 'd');
         fs::create_directories(folder);
         return folder / std::string(longPath - folder.string().size() - 1, 'f');
     }},
};

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/diz-replace-XXXXXX";
        // mkdtemp replaces the six X's in the writable array and creates a unique folder that
        // TearDown removes.
        dir = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

// The temporary file's name fits wherever the file's own name fits.
TEST_F(ReplaceFileTest, ALongNameOrADeepPathIsReplacedWhole) {
    for (const Writer& writer : writers) {
        for (const LongName& name : longNames) {
            SCOPED_TRACE(std::string(writer.name) + ", " + name.name);
            fs::path file = name.make(dir);
            // These confirm that the cases really reach a name of up to 255 characters and a path
            // of up to 4,093.
            ASSERT_LE(file.filename().string().size(), 255u);
            ASSERT_LE(file.string().size(), longPath);
            // An existing file with other content makes this a replacement, not a first write.
            std::ofstream(file) << "old";

            testing::internal::CaptureStderr();
            EXPECT_TRUE(writer.write(file, "new bytes"));
            // The writer must succeed without writing any error.
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_EQ(support::fileText(file), "new bytes");
            // Only the file itself may remain, so no temporary file is left beside it.
            EXPECT_EQ(namesIn(file.parent_path()), std::vector<std::string>{file.filename()});
            // The folder is emptied and made again, so the next case starts without the deep
            // folders or the old file.
            fs::remove_all(dir);
            fs::create_directory(dir);
        }
    }
}

TEST_F(ReplaceFileTest, AReplacedFileKeepsItsPermissions) {
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        fs::path file = dir / "private";
        std::ofstream(file) << "old";
        // The file is made owner-only before the write, and the same mode is expected after it,
        // even though the writers work through a temporary file.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(writer.write(file, "new bytes"));
        EXPECT_EQ(support::fileText(file), "new bytes");
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

} // namespace
