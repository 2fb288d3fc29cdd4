/*
 * Runs a separate loader probe program inside a fresh temporary layout to see where the loader
 * looks for libdiz.so and what it prints when DIZ_LOAD_DEBUG is set. Each test copies the probe
 * and the runtime into an app folder and may plant a fixture library as libdiz.so in one chosen
 * place. It may also write a dizlib script into a tools folder that becomes the only PATH entry.
 * The probe then runs from its own working directory with an emptied environment, and its standard
 * output is compared line by line. Its arguments are commands such as boot, state and answer/0,
 * whose printed results mix with the loader's trace.
 */
#include "dizrt/Library.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// A temporary layout for one run of the loader probe: the program's folder (the probe and the runtime,
// without libdiz.so), a working directory, a folder for the library-path tool and one for installs.
class LoaderSearch : public testing::Test {
protected:
    // The app folder gets only the probe and the runtime, so a library is found only where a test
    // plants one.
    void SetUp() override {
        for (const fs::path& folder : {app, work, tools})
            fs::create_directories(folder);
        for (const char* file : {"loaderprobe", "libdizrt.so"})
            fs::copy_file(built / file, app / file, fs::copy_options::overwrite_existing);
    }
    // Removing the root also removes any install folder and tool a test created.
    void TearDown() override { fs::remove_all(root); }

    // Puts the fixture library that exports "answer" (0 arguments) in `folder` as libdiz.so.
    void plant(const fs::path& folder) {
        fs::create_directories(folder);
        fs::copy_file(built / "libprimtest.so", folder / "libdiz.so", fs::copy_options::overwrite_existing);
    }

    // Writes dizlib as a shell script that prints exactly the given printf arguments, which the
    // loader then reads as the tool's answer. owner_all makes the script executable.
    void tool(const std::string& printfArgs) {
        fs::path file = tools / "dizlib";
        std::ofstream(file) << "#!/bin/sh\nprintf " << printfArgs << "\n";
        fs::permissions(file, fs::perms::owner_all);
    }

    // env -i clears the environment, so PATH holds only the tools folder and DIZ_LOAD_DEBUG exists
    // only when debug is true. Standard error is discarded, and each standard-output line is kept
    // without its newline.
    Lines run(const std::string& args, bool debug = true) {
        std::string command = "cd '" + work.string() + "' && exec /usr/bin/env -i PATH='" + tools.string() +
                              "'" + (debug ? " DIZ_LOAD_DEBUG=1 '" : " '") + (app / "loaderprobe").string() +
                              "' " + args + " 2>/dev/null";
        Lines lines;
        FILE* out = popen(command.c_str(), "r");
        // No expected list contains this line, so a failed popen fails the comparison.
        if (!out) return {"(not run)"};
        char buffer[1024];
        while (std::fgets(buffer, sizeof buffer, out)) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n') line.pop_back();
            lines.push_back(line);
        }
        pclose(out);
        return lines;
    }

    fs::path built = dz::programFolder();
    // The process id keeps the temporary roots of concurrent runs apart.
    fs::path root = fs::temp_directory_path() / ("dz-loader-search-" + std::to_string(getpid()));
    fs::path app = root / "app", work = root / "work", tools = root / "tools", install = root / "kit";
    // Used to build install paths such as kit/lib/<system> and kit/lib/<system>64.
    std::string system = std::string(dz::systemName().view());
};

// The trace when no candidate loads: ./diz, then .\diz, then plain diz fail, and the result is
// null.
const Lines nothingFound = {"Failed to load : ./diz", "Failed to load : .\\diz", "Failed to load : diz",
                            "Result : null"};

TEST_F(LoaderSearch, BeforeItsStaticInitialisationTheLoaderHasNoName) {
    // Without debug there is no trace at all. moduleName prints as null before boot and as empty
    // after it.
    EXPECT_EQ(run("state boot state", false),
              (Lines{"moduleInit=false moduleName=null", "moduleInit=false moduleName="}));
}

TEST_F(LoaderSearch, BesideTheProgramTheSearchRunsOncePerStaticInitialisation) {
    plant(app);
    // Within one boot only the first lookup searches; the second answer/0 binds without any search
    // lines. A new boot searches once again.
    EXPECT_EQ(run("boot answer/0 answer/0 boot answer/0 state"),
              (Lines{"Got result ./diz", "Result : #primitive ./diz@answer", "answer/0 -> bound",
                     "answer/0 -> bound", "Got result ./diz", "Result : #primitive ./diz@answer",
                     "answer/0 -> bound", "moduleInit=true moduleName=./diz"}));
    EXPECT_EQ(run("boot answer/0 answer/0", false), (Lines{"answer/0 -> bound", "answer/0 -> bound"}));
}

TEST_F(LoaderSearch, WithNoLibraryAnywhereTheNextLookupThrows) {
    Lines expected = nothingFound;
    // The first lookup finds nothing and gives null. The next one throws, because the search is
    // marked done with the name diz.
    expected.insert(expected.end(), {"answer/0 -> null", "answer/0 threw Could not load module diz@answer",
                                     "moduleInit=true moduleName=diz"});
    EXPECT_EQ(run("boot answer/0 answer/0 state"), expected);
}

TEST_F(LoaderSearch, ALibraryPlantedInTheWorkingDirectoryIsNeverLoaded) {
    // Even with libdiz.so in the working directory, the trace is the same as when nothing is found
    // anywhere.
    plant(work);
    Lines expected = nothingFound;
    expected.push_back("answer/0 -> null");
    EXPECT_EQ(run("boot answer/0"), expected);
}

TEST_F(LoaderSearch, TheLibraryPathToolLeadsToTheInstalledLibrary) {
    // The tool prints a dash-led line and then the install path, and the loader takes the path and
    // skips the dash line.
    tool("'%s\\n' '-ignored' '" + install.string() + "'");
    plant(install / "lib" / (system + "64"));
    std::string plain = install.string() + "/lib/" + system + "/diz";
    std::string wide = install.string() + "/lib/" + system + "64/diz";
    // "Result : null" is dropped because the search goes on to the installed candidates.
    Lines expected(nothingFound.begin(), nothingFound.end() - 1);
    // Under the install, lib/<system> is tried before lib/<system>64, so only the 64 folder, where
    // the library is planted, succeeds.
    expected.insert(expected.end(), {"Found diz in " + install.string(), "Failed to load : " + plain,
                                     "Got result " + wide, "Result : #primitive " + wide + "@answer",
                                     "answer/0 -> bound", "moduleInit=true moduleName=" + wide});
    EXPECT_EQ(run("boot answer/0 state"), expected);

    plant(install / "lib" / system);
    // With both folders planted, the plain one is taken: after three failures and "Found diz in"
    // comes its "Got result".
    EXPECT_EQ(run("boot answer/0").at(4), "Got result " + plain);
}

TEST_F(LoaderSearch, AnEmptyAnswerFromTheToolSkipsTheInstalledCandidates) {
    // The tool prints a dash line and an empty line. The empty answer skips the install
    // candidates, leaving 3 failures, the Found line, a null result and answer/0 -> null.
    tool("'%s\\n' '-note' ''");
    plant(install / "lib" / system);
    Lines trace = run("boot answer/0");
    ASSERT_EQ(trace.size(), 6u);
    EXPECT_EQ(trace[3], "Found diz in ");
    EXPECT_EQ(trace[4], "Result : null");
}

} // namespace
