/*
 * Tests the diz.Loader class inside this process: its registration, its static state after boot,
 * the trace it writes to standard output when DIZ_LOAD_DEBUG is set, and how load and tryLoad
 * choose and keep a module name. It also covers how findInstalledLib reads the dizlib tool's
 * output, and field access by name. ScopedEnv members point PATH at a folder for this process
 * alone and set DIZ_LOAD_DEBUG. Each test boots the loader before it starts and again after it
 * ends, so a chosen module name never carries over into the next test.
 */
#include "diz/Loader.h"
#include "ScopedEnv.h"
#include "dizrt/Library.h"
#include "dizrt/Registry.h"
#include "dizrt/Thrown.h"
#include "runtime/TestText.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using diz::Loader;

namespace {

// Text of a value as dz::toText renders it, used to compare functions, booleans and results as
// strings.
std::string text(const dz::Value& value) {
    return std::string(dz::toText(value).view());
}

// Splits captured output on newlines; a final newline yields no trailing empty line.
std::vector<std::string> lines(const std::string& output) {
    std::vector<std::string> result;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// Each test starts from the state the loader's static initialisation leaves, with the library-path
// tool looked for only in a folder the test controls.
class LoaderTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(tools);
        Loader::boot();
    }
    // Booting again in TearDown resets the module name and flag that a test chose.
    void TearDown() override {
        fs::remove_all(tools);
        Loader::boot();
    }

    void tool(const std::string& script) {
        fs::path file = tools / "dizlib";
        std::ofstream(file) << "#!/bin/sh\n" << script << "\n";
        fs::permissions(file, fs::perms::owner_all);
    }

    // Captures what the action prints to standard output, where the loader's trace goes.
    template <class Action> std::vector<std::string> traced(Action&& action) {
        testing::internal::CaptureStdout();
        action();
        return lines(testing::internal::GetCapturedStdout());
    }

    // The folder name carries the process id, and it is the only PATH entry while a test runs, so
    // dizlib is found only when a test writes it.
    fs::path tools = fs::temp_directory_path() / ("dz-loader-tools-" + std::to_string(getpid()));
    ScopedEnv path{"PATH", tools.string()};
    ScopedEnv debug{"DIZ_LOAD_DEBUG", "1"};
};

TEST_F(LoaderTest, IsRegisteredAndItsStaticInitialisationChoosesNothing) {
    EXPECT_EQ(dz::findClass("diz.Loader"), &Loader::info);
    EXPECT_FALSE(Loader::moduleInit);
    EXPECT_FALSE(Loader::moduleName.isNull());
    // After boot moduleName is an empty string, not null.
    EXPECT_EQ(Loader::moduleName, std::string_view(""));
}

TEST_F(LoaderTest, TheFirstLookupTracesTwoLinesAndLaterLookupsNone) {
    dz::Function* first = nullptr;
    std::vector<std::string> trace = traced([&] { first = Loader::load("diz_weak_ref_get", 1); });
    // The first lookup prints the chosen module, then the found function as toText renders it.
    EXPECT_EQ(trace, (std::vector<std::string>{"Got result ./diz", "Result : " + text(dz::Value(first))}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Loader::moduleName, std::string_view("./diz"));
    // A different name of the same module binds with no search and no trace.
    EXPECT_TRUE(traced([] { EXPECT_NE(Loader::load("diz_weak_ref_create", 2), nullptr); }).empty());

    Loader::boot();
    // boot clears the choice, so the next lookup searches again and prints its two lines.
    EXPECT_EQ(traced([] { Loader::load("diz_byte_array_init", 4); }).size(), 2u);
}

TEST_F(LoaderTest, TraceNeedsTheVariableSetToAnyValue) {
    {
        // With the variable unset, neither a lookup nor a direct loaderTrace call prints anything.
        // An empty value still turns tracing on.
        ScopedEnv unset("DIZ_LOAD_DEBUG", std::nullopt);
        EXPECT_TRUE(traced([] { Loader::load("diz_weak_ref_get", 1); }).empty());
        EXPECT_TRUE(traced([] { Loader::loaderTrace("message"); }).empty());
    }
    ScopedEnv empty("DIZ_LOAD_DEBUG", "");
    EXPECT_EQ(traced([] { Loader::loaderTrace("message"); }), std::vector<std::string>{"message"});
}

TEST_F(LoaderTest, AnotherArgumentCountIsNotFoundAndTheSearchKeepsDiz) {
    // A wrong argument count finds no function: only the .\diz attempt prints, the result is null,
    // and the search still ends having chosen diz.
    EXPECT_EQ(traced([] { EXPECT_EQ(Loader::load("diz_weak_ref_get", 2), nullptr); }),
              (std::vector<std::string>{"Failed to load : .\\diz", "Result : null"}));
    EXPECT_TRUE(Loader::moduleInit);
    EXPECT_EQ(Loader::moduleName, std::string_view("diz"));
    // Since diz is now the chosen module, the right count binds from it without any trace.
    EXPECT_TRUE(traced([] { EXPECT_NE(Loader::load("diz_weak_ref_get", 1), nullptr); }).empty());
    // A negative count also gives null.
    EXPECT_EQ(Loader::load("diz_weak_ref_get", -1), nullptr);
}

TEST_F(LoaderTest, TryLoadMakesASuccessfulLibraryTheChosenOne) {
    // A tryLoad that succeeds prints "Got result" and chooses that library. A failing path prints
    // its failure but keeps the earlier choice, and a wrong count prints nothing.
    EXPECT_EQ(traced([] { EXPECT_NE(Loader::tryLoad("./primtest", "answer", 0), nullptr); }),
              std::vector<std::string>{"Got result ./primtest"});
    EXPECT_EQ(Loader::moduleName, std::string_view("./primtest"));
    EXPECT_EQ(traced([] { EXPECT_EQ(Loader::tryLoad("./nowhere", "answer", 0), nullptr); }),
              std::vector<std::string>{"Failed to load : ./nowhere"});
    EXPECT_TRUE(traced([] { EXPECT_EQ(Loader::tryLoad("./primtest", "answer", 1), nullptr); }).empty());
    EXPECT_EQ(Loader::moduleName, std::string_view("./primtest"));
}

TEST_F(LoaderTest, FindInstalledLibTakesTheFirstLineNotStartingWithADash) {
    struct Case {
        const char* script;
        const char* answer;
    };
    // The tool is called with "path diz", as the echo case shows. Output with no line end is still
    // read, while dash-only output or a failing exit gives an empty answer.
    const Case cases[] = {
        {"echo \"$1 $2\"", "path diz"},
        {"printf '%s\\n' '-warning' '-more' '/opt/kit' '/second'", "/opt/kit"},
        {"printf '%s\\n' '-only dashes'", ""},
        {"printf 'no line end'", "no line end"},
        {"exit 1", ""},
    };
    for (const Case& c : cases) {
        tool(c.script);
        EXPECT_EQ(Loader::findInstalledLib("diz"), std::string_view(c.answer)) << c.script;
    }
    // With no tool on PATH the answer is empty.
    fs::remove(tools / "dizlib");
    EXPECT_EQ(Loader::findInstalledLib("diz"), std::string_view(""));
}

TEST_F(LoaderTest, MembersByName) {
    auto* names = new dz::StringArray();
    Loader().listFieldNames(names);
    // Loader has no instance fields to list, yet an instance can still be created by name.
    EXPECT_EQ(names->length(), 0);
    EXPECT_NE(dz::createInstance(&Loader::info, {}), nullptr);

    // A number written to moduleName is stored as its text, and 2.0 written to moduleInit counts
    // as true.
    dz::setClassField(&Loader::info, "moduleName", dz::Value(5));
    EXPECT_EQ(Loader::moduleName, std::string_view("5"));
    dz::setClassField(&Loader::info, "moduleInit", dz::Value(2.0));
    EXPECT_TRUE(Loader::moduleInit);
    EXPECT_EQ(text(dz::getClassField(&Loader::info, "moduleInit")), "true");

    EXPECT_EQ(text(dz::call(dz::getClassField(&Loader::info, "sysName"))), text(dz::Value(dz::systemName())));
    Loader::boot();
    dz::Value load = dz::getClassField(&Loader::info, "load");
    // The load method fetched by name returns a Function for a known name and count.
    EXPECT_NE(
        dynamic_cast<dz::Function*>(dz::call(load, {dz::Value("diz_weak_ref_get"), dz::Value(1)}).object()),
        nullptr);
    EXPECT_EQ(dz::call(dz::getClassField(&Loader::info, "findInstalledLib"), {dz::Value("diz")}).string(),
              std::string_view(""));
    // Writing to a method's name throws "Invalid field:load".
    EXPECT_EQ(thrownBy([] { dz::setClassField(&Loader::info, "load", dz::Value()); }), "Invalid field:load");
}

} // namespace
