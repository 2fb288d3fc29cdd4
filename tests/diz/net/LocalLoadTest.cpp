/*
 * Checks that a URLLoader given a filesystem path finishes the load inside load() itself. A
 * fixture makes a temporary folder holding a three-byte file. Each test records the loader's
 * events with Recorder, then checks the data, state and pending flag. Addresses that cannot be
 * read end in exactly one ioError, and the same loader can then load the good file.
 */
#include "NetSupport.h"
#include "dizrt/Collector.h"
#include <filesystem>
#include <fstream>

namespace {

using namespace net_test;
namespace fs = std::filesystem;

class LocalLoads : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing XXXXXX in place, so the array must be writable, and
        // afterwards it holds the created folder's name.
        char pattern[] = "/tmp/net-local-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // Binary mode keeps the file at exactly the three bytes "abc". The temporary stream closes
        // at the end of this statement, so the file is complete before any test reads it.
        std::ofstream(folder / "abc.txt", std::ios::binary) << "abc";
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string path(const char* name) const { return (folder / name).string(); }

    fs::path folder;
};

TEST_F(LocalLoads, AFileLoadsWithinLoadInEachFormat) {
    // Each format is paired with whether its data arrives as a ByteArray (true) or as a string.
    // The formats are held by address and read through *format when used.
    const std::pair<dz::EnumValue**, bool> formats[] = {{&URLLoaderDataFormat::TEXT, false},
                                                        {&URLLoaderDataFormat::VARIABLES, false},
                                                        {&URLLoaderDataFormat::BINARY, true}};
    for (const auto& [format, binary] : formats) {
        auto* loader = new URLLoader();
        loader->dataFormat = *format;
        Recorder recorder(loader);
        loader->load(request(path("abc.txt")));
        // The single "complete" is already recorded when load returns, with no "open" or progress
        // for a local file.
        EXPECT_EQ(recorder.events(), std::vector<std::string>{"complete"});
        EXPECT_EQ(binary ? bytesOf(loader->data) : textOf(loader->data), "abc");
        if (binary) {
            // A binary load leaves the ByteArray positioned at its start.
            EXPECT_EQ(dynamic_cast<diz::utils::ByteArray*>(loader->data.object())->position, 0);
        } else {
            EXPECT_TRUE(loader->data.isString());
        }
        EXPECT_EQ(loader->state, 1);
        EXPECT_EQ(loader->bytesTotal, -1);
        // Nothing remains for the poll to finish.
        EXPECT_FALSE(URLLoader::dizLoadPending());
    }
}

TEST_F(LocalLoads, AConstructorWithARequestLoadsAtOnce) {
    auto* loader = new URLLoader(request(path("abc.txt")));
    EXPECT_EQ(textOf(loader->data), "abc");
}

// Anything not starting exactly "http://" or "https:/" is a path; one that cannot be read is an error.
TEST_F(LocalLoads, WhatCannotBeReadEndsInAnError) {
    const std::string addresses[] = {path("missing.txt"), "HTTP://127.0.0.1:1/text", "ftp://127.0.0.1/x",
                                     "http:/", folder.string()};
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        auto* loader = new URLLoader();
        Recorder recorder(loader);
        loader->load(request(address));
        EXPECT_EQ(recorder.events(), std::vector<std::string>{"ioError Could not open URL #0"});
        EXPECT_FALSE(URLLoader::dizLoadPending());
        // The failed load must not leave this loader unable to load again.
        loader->load(request(path("abc.txt")));
        EXPECT_EQ(recorder.last(), "complete");
    }
}

} // namespace
