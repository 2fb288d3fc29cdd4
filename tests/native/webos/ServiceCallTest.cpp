/*
 * Calls the webos_pdl_servicecall primitive of the webos-extensions library with an address and a
 * parameter text, then reads what the native side wrote to the trace file named by DIZ_TRACE.
 * SetUp points that variable at a file in the temporary directory named after the process id.
 * TearDown unsets the variable and removes the file.
 */
#include "dizrt/Library.h"
#include "native/NativeTesting.h"
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class ServiceCall : public ::testing::Test {
protected:
    void SetUp() override {
        path = std::filesystem::temp_directory_path() / ("diz-service-" + std::to_string(getpid()));
        setenv("DIZ_TRACE", path.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("DIZ_TRACE");
        std::filesystem::remove(path);
    }
    void serviceCall(const char* address, const char* params) {
        dz::call(dz::Value(dz::loadPrimitive("webos-extensions", "webos_pdl_servicecall", 2)),
                 {dz::Value(address), dz::Value(params)});
    }
    // The trace without the clock in front of each line.
    std::string trace() {
        std::ifstream in(path);
        std::string line, out;
        // Drops everything up to and including the first space; a line with no space is kept
        // whole, because npos plus one wraps to 0.
        while (std::getline(in, line))
            out += line.substr(line.find(' ') + 1) + "\n";
        return out;
    }
    std::string path;
};

TEST_F(ServiceCall, AValidCallIsTracedThroughTheNativeLibrary) {
    serviceCall("service://app-manager/open",
                "{\"target\":\"https://example.org/appredirect/?packageid=x\"}");
    EXPECT_EQ(trace(), "service \"service://app-manager/open\" "
                       "\"{\\\"target\\\":\\\"https://example.org/appredirect/?packageid=x\\\"}\"\n");
}

TEST_F(ServiceCall, InvalidParametersGiveALineOnStandardErrorAndNothingElse) {
    testing::internal::CaptureStderr();
    serviceCall("service://app-manager/open", "{target:1}");
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("not valid JSON"), std::string::npos) << errors;
    // A refused call writes no trace line, and a trace file that was never created also reads as
    // empty.
    EXPECT_EQ(trace(), "");
}

} // namespace
