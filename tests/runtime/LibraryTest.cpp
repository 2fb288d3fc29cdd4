/*
 * Tests loading native primitives by library name, primitive name and argument count, using a test
 * library beside the program and the standard library. It checks plain and variadic calls, and
 * that a value thrown inside a callback comes back through native frames unchanged. It also checks
 * what is reported when a primitive or library is missing, how library names map to files, and
 * that ./ means the program folder rather than the working directory. The remaining tests cover
 * primitive text, float byte conversions, and environment and system name queries.
 */
#include "dizrt/Library.h"
#include "TestText.h"
#include "dizrt/Bytes.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Wraps the loaded primitive in a Value so tests can call it. An argument count of -1 asks for a
// primitive that takes any number of arguments.
dz::Value bind(const char* library, const char* name, int32_t argc) {
    return dz::Value(dz::loadPrimitive(library, name, argc));
}

TEST(Library, BindsByNameAndArgumentCount) {
    EXPECT_EQ(text(dz::call(bind("./primtest", "answer", 0))), "42");
    // From 2 and 3.9 the expected text is 5, not 5.9. When the second argument is missing it is
    // passed as null, and the result is 2.
    EXPECT_EQ(text(dz::call(bind("./primtest", "add", 2), {dz::Value(2), dz::Value(3.9)})), "5");
    EXPECT_EQ(text(dz::call(bind("./primtest", "add", 2), {dz::Value(2)})), "2");
    dz::Value count = bind("./primtest", "count", -1);
    EXPECT_EQ(
        text(dz::call(count, {dz::Value(), dz::Value(), dz::Value(), dz::Value(), dz::Value(), dz::Value()})),
        "6");
    EXPECT_EQ(text(dz::call(count)), "0");
}

TEST(Library, AValueThrownInACallbackComesBackThroughNativeFramesUnchanged) {
    // callBack calls its first argument with its second, so twice applied to 21 returns 42.
    dz::Value callBack = bind("./primtest", "callBack", 2);
    dz::Function* twice =
        dz::makeClosure([](std::span<const dz::Value> args) { return dz::Value(dz::toInt(args[0]) * 2); });
    EXPECT_EQ(text(dz::call(callBack, {dz::Value(twice), dz::Value(21)})), "42");

    dz::Function* thrower =
        dz::makeClosure([](std::span<const dz::Value> args) -> dz::Value { dz::throwValue(args[0]); });
    // The thrown object is compared by identity, so it must come back as the same object.
    auto* error = new dz::Bytes(1);
    try {
        dz::call(callBack, {dz::Value(thrower), dz::Value(error)});
        ADD_FAILURE() << "nothing thrown";
    } catch (const dz::Thrown& thrown) {
        EXPECT_EQ(thrown.value().object(), error);
    }
}

TEST(Library, AnotherArgumentCountIsNotFoundAndSaysSoOnStandardError) {
    // add is only found with count 2. Each other count returns nullptr and writes a line naming
    // both the primitive and the library to standard error.
    for (int32_t argc : {1, 3, -1}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(dz::loadPrimitive("./primtest", "add", argc), nullptr);
        std::string line = testing::internal::GetCapturedStderr();
        EXPECT_NE(line.find("add"), std::string::npos) << line;
        EXPECT_NE(line.find("primtest"), std::string::npos) << line;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(dz::loadPrimitive("./primtest", "missing", 0), nullptr);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

TEST(Library, ALibraryThatCannotBeOpenedThrowsNamingLibraryAndPrimitive) {
    // Relative, bare and one-letter names all fail to open. The message must start with the fixed
    // prefix and name both the library and the primitive.
    for (const char* library : {"./nowhere", "nowhere", "z"}) {
        std::string error = thrownBy([&] { dz::loadPrimitive(library, "answer", 0); });
        EXPECT_EQ(error.rfind("Could not load module ", 0), 0u) << error;
        EXPECT_NE(error.find(library), std::string::npos) << error;
        EXPECT_NE(error.find("answer"), std::string::npos) << error;
    }
}

TEST(Library, NamesStandForFilesAndDotSlashMeansTheProgramFolder) {
    // diz is expected beside the program and maps to that path, while nowhere stays the bare file
    // libnowhere.so. An absolute path keeps its folder and gains the lib prefix and .so suffix. ./
    // resolves to the program folder, which is the folder of /proc/self/exe.
    EXPECT_EQ(dz::libraryFile("nowhere"), "libnowhere.so");
    EXPECT_EQ(dz::libraryFile("diz"), dz::programFolder() + "/libdiz.so");
    EXPECT_EQ(dz::libraryFile("/opt/kit/lib/Linux/diz"), "/opt/kit/lib/Linux/libdiz.so");
    EXPECT_EQ(dz::libraryFile("./diz"), dz::programFolder() + "/libdiz.so");
    EXPECT_EQ(fs::path(dz::programFolder()), fs::canonical("/proc/self/exe").parent_path());
}

TEST(Library, ABareNameIsFoundBesideTheProgram) {
    EXPECT_NE(dz::loadPrimitive("webos-extensions", "webos_pdl_servicecall", 2), nullptr);
}

TEST(Library, ALibraryPlantedInTheWorkingDirectoryIsNeverLoaded) {
    // The folder name includes the process id so that separate runs do not share it.
    fs::path planted = fs::temp_directory_path() / ("dz-planted-" + std::to_string(getpid()));
    fs::create_directories(planted);
    fs::copy_file(fs::path(dz::programFolder()) / "libprimtest.so", planted / "libplanted.so",
                  fs::copy_options::overwrite_existing);
    fs::path previous = fs::current_path();
    // The working directory and temp folder are restored before any check, so a failing
    // expectation leaves no changed state behind.
    fs::current_path(planted);
    // Even with libplanted.so in the working directory, ./planted must fail to load, while
    // ./primtest still loads from the program folder.
    std::string planting = thrownBy([] { dz::loadPrimitive("./planted", "answer", 0); });
    bool ownStillFound = dz::loadPrimitive("./primtest", "answer", 0) != nullptr;
    fs::current_path(previous);
    fs::remove_all(planted);
    EXPECT_EQ(planting.rfind("Could not load module ", 0), 0u) << planting;
    EXPECT_TRUE(ownStillFound);
}

TEST(Library, PrimitiveTextNamesLibraryAndPrimitive) {
    std::string form = text(bind("./primtest", "answer", 0));
    EXPECT_NE(form.find("./primtest"), std::string::npos) << form;
    EXPECT_NE(form.find("answer"), std::string::npos) << form;
}

// Formats each byte of a Bytes value as two lowercase hex digits, or returns not bytes for
// anything else. digits holds two digits plus the terminator.
std::string hex(const dz::Value& bytes) {
    auto* b = dynamic_cast<dz::Bytes*>(bytes.object());
    if (!b) return "not bytes";
    std::string out;
    char digits[4];
    for (int32_t i = 0; i < b->length; ++i) {
        std::snprintf(digits, sizeof digits, "%02x", b->b[i]);
        out += digits;
    }
    return out;
}

TEST(Library, StandardPrimitivesConvertFloatsToAndFromBytes) {
    dz::Value floatBytes = bind("std", "float_bytes", 2), doubleBytes = bind("std", "double_bytes", 2);
    dz::Value floatOf = bind("std", "float_of_bytes", 2), doubleOf = bind("std", "double_of_bytes", 2);
    // The second argument picks the byte order: true gives one order and false the reverse, as
    // 3fc00000 and 0000c03f show.
    EXPECT_EQ(hex(dz::call(floatBytes, {dz::Value(1.5), dz::Value(true)})), "3fc00000");
    EXPECT_EQ(hex(dz::call(floatBytes, {dz::Value(1.5), dz::Value(false)})), "0000c03f");
    EXPECT_EQ(hex(dz::call(doubleBytes, {dz::Value(-2), dz::Value(true)})), "c000000000000000");
    EXPECT_EQ(hex(dz::call(doubleBytes, {dz::Value(0.1), dz::Value(false)})), "9a9999999999b93f");

    auto* big = dz::Bytes::ofData("\x3f\xc0\x00\x00", 4);
    EXPECT_EQ(text(dz::call(floatOf, {dz::Value(big), dz::Value(true)})), "1.5");
    // Reading the same four bytes in the other order gives an unrelated tiny number.
    EXPECT_EQ(text(dz::call(floatOf, {dz::Value(big), dz::Value(false)})), "6.896490392e-41");
    dz::Value tenth = dz::call(doubleBytes, {dz::Value(0.1), dz::Value(true)});
    // A double round trip keeps 0.1 exactly. A float round trip yields 0.1 stored as a float and
    // widened back, so single precision is lost on the way.
    EXPECT_EQ(dz::toFloat(dz::call(doubleOf, {tenth, dz::Value(true)})), 0.1);
    EXPECT_EQ(dz::toFloat(dz::call(
                  floatOf, {dz::call(floatBytes, {dz::Value(0.1), dz::Value(true)}), dz::Value(true)})),
              static_cast<double>(0.1f));

    // Four bytes are too few for a double, and null holds no bytes, so both give null. float_bytes
    // exists only with two arguments.
    EXPECT_TRUE(dz::call(doubleOf, {dz::Value(big), dz::Value(true)}).isNull());
    EXPECT_TRUE(dz::call(floatOf, {dz::Value(), dz::Value(true)}).isNull());
    EXPECT_EQ(dz::loadPrimitive("std", "float_bytes", 1), nullptr);
}

TEST(Library, EnvironmentAndSystemName) {
    // A variable set to the empty string reads as an empty String, which differs from the null
    // returned once it is unset.
    setenv("DZ_LIBRARY_TEST", "", 1);
    EXPECT_EQ(dz::getEnv("DZ_LIBRARY_TEST"), std::string_view(""));
    unsetenv("DZ_LIBRARY_TEST");
    EXPECT_TRUE(dz::getEnv("DZ_LIBRARY_TEST").isNull());
    utsname system;
    uname(&system);
    EXPECT_EQ(dz::systemName(), std::string_view(system.sysname));
}

} // namespace
