/*
 * Checks writeOutputFile against each kind of entry that can already stand at the output name,
 * each built fresh in a temporary folder. The targets table pairs a setup lambda with where the
 * bytes should land, or null when the write must be refused. The first test rebuilds the folder
 * for every row and records what stood at out and any link text. It then calls writeOutputFile
 * with stderr captured and checks the result, that out keeps its kind and link text, the landed
 * bytes or the error, and that no temporary entry is left. The second test passes a name holding a
 * zero byte.
 */
#include "harness/OutputFile.h"
#include "support/FileText.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using diz::harness::writeOutputFile;

// What stands at "out" in a fresh folder before the write, and where the bytes land when they do.
struct Target {
    // Passed to SCOPED_TRACE, so a failing expectation names its row.
    const char* name;
    // Builds the entry inside the freshly emptied folder it is given.
    std::function<void(const fs::path& dir)> make;
    const char* landing; // relative to the folder; null when the write must be refused
};

// Makes missing parent folders first, so nested paths such as data/target work; the "old" content
// differs from "new bytes", so a file that was not overwritten shows up.
void file(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "old";
}

// The first five rows must be written, the last five refused; every row is checked by the same
// loop.
const Target targets[] = {
    {"nothing yet", [](const fs::path&) {}, "out"},
    {"a regular file", [](const fs::path& dir) { file(dir / "out"); }, "out"},
    {"a link to a regular file",
     [](const fs::path& dir) {
         file(dir / "target");
         // The link text "target" is relative and resolves against the folder holding out.
         fs::create_symlink("target", dir / "out");
     },
     "target"},
    {"a link to a missing file in an existing folder",
     [](const fs::path& dir) {
         fs::create_directory(dir / "data");
         // An absolute link to a file that does not exist yet; the landing data/new means the
         // write creates the file through the link.
         fs::create_symlink(dir / "data" / "new", dir / "out");
     },
     "data/new"},
    // Each relative link is read from the folder that holds it, not from the working folder.
    {"relative links through two folders",
     [](const fs::path& dir) {
         file(dir / "data" / "target");
         fs::create_directory(dir / "links");
         fs::create_symlink("../data/target", dir / "links" / "hop");
         // Traced: out gives links/hop, and hop's text ../data/target, taken from links, names
         // data/target.
         fs::create_symlink("links/hop", dir / "out");
     },
     "data/target"},
    {"a named pipe", [](const fs::path& dir) { mkfifo((dir / "out").c_str(), 0600); }, nullptr},
    {"a link to a device", [](const fs::path& dir) { fs::create_symlink("/dev/null", dir / "out"); },
     nullptr},
    {"a folder", [](const fs::path& dir) { fs::create_directory(dir / "out"); }, nullptr},
    {"a link to itself", [](const fs::path& dir) { fs::create_symlink("out", dir / "out"); }, nullptr},
    {"a link into a missing folder",
     [](const fs::path& dir) { fs::create_symlink("missing/file", dir / "out"); }, nullptr},
};

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/diz-output-XXXXXX";
        // mkdtemp fills in the XXXXXX of the local array in place; dir copies the result before
        // the array goes out of scope.
        dir = mkdtemp(pattern);
    }
    // Removes the folder and everything the test wrote into it.
    void TearDown() override { fs::remove_all(dir); }

    // Every entry under the folder whose name has the temporary file's mark.
    std::vector<std::string> temporaries() const {
        std::vector<std::string> found;
        // Walks nested folders too, so a temporary left beside a link's far end is also found.
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.path().filename().string().find(".tmp") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }

    fs::path dir;
};

TEST_F(OutputFileTest, OnlyARegularFileIsReplacedAndALinkIsWrittenThrough) {
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        // Each row starts from an empty folder; entries left by the previous row would clash with
        // the new one.
        fs::remove_all(dir);
        fs::create_directory(dir);
        target.make(dir);
        fs::path out = dir / "out";
        // symlink_status, not status, so a link counts as a link even when its far end is missing
        // or is the link itself.
        fs::file_type before = fs::symlink_status(out).type();
        // The link text is kept so that the write can be shown not to have changed it.
        fs::path link = before == fs::file_type::symlink ? fs::read_symlink(out) : fs::path();

        // Capturing stderr lets a refusal's message be checked, and lets a success be checked to
        // print nothing.
        testing::internal::CaptureStderr();
        bool written = writeOutputFile(out, "new bytes");
        std::string errors = testing::internal::GetCapturedStderr();

        EXPECT_EQ(written, target.landing != nullptr);
        // A link must stay a link, written through rather than replaced; a missing name must
        // become a regular file.
        EXPECT_EQ(fs::symlink_status(out).type(),
                  before == fs::file_type::not_found ? fs::file_type::regular : before);
        if (before == fs::file_type::symlink) {
            // The error_code overload gives an empty path instead of throwing if out stopped being
            // a link, so that case fails the expectation rather than aborting the loop.
            std::error_code notALink;
            EXPECT_EQ(fs::read_symlink(out, notALink), link);
        }
        if (target.landing) {
            EXPECT_TRUE(fs::is_regular_file(dir / target.landing));
            EXPECT_EQ(support::fileText(dir / target.landing), "new bytes");
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_NE(errors.find("cannot write " + out.string()), std::string::npos) << errors;
        }
        // Must hold after refusals as well as after successful writes.
        EXPECT_EQ(temporaries(), std::vector<std::string>{});
    }
    // Shows that the "link to a device" row left /dev/null as it was.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// The name as the system would take it would end at the zero byte, naming another file.
TEST_F(OutputFileTest, ANameHoldingAZeroByteIsRefused) {
    testing::internal::CaptureStderr();
    // Giving the length 9 (4 for "/cut", 1 for the zero byte, 4 for "rest") keeps the zero byte
    // and what follows; the literal on its own would stop at the zero.
    EXPECT_FALSE(writeOutputFile(dir.string() + std::string("/cut\0rest", 9), "bytes"));
    // The message must show the zero byte escaped as \x00, not cut the name at it.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write " + dir.string() + "/cut\\x00rest"),
              std::string::npos);
    // Neither "cut" nor a temporary was created.
    EXPECT_TRUE(fs::is_empty(dir));
}

} // namespace
