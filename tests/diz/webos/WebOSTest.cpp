/*
 * Points DIZ_TRACE at a per-process file during each test so that service calls are traced there,
 * then removes it afterwards. trace() reads the file back without each line's first field.
 * PDLServiceCall must pass its address and parameter texts on unchanged, even when called by name
 * with a number. Parameters that are not JSON must produce no trace line.
 */
#include "diz/webos/WebOS.h"
#include "dizrt/Registry.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using diz::webos::WebOS;

// Calls made while the harness trace is open, and the trace without its clock column.
struct ServiceCalls : testing::Test {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("webos-" + std::to_string(getpid()) + ".trace");
    ServiceCalls() { setenv("DIZ_TRACE", path.c_str(), 1); }
    ~ServiceCalls() override {
        unsetenv("DIZ_TRACE");
        std::filesystem::remove(path);
    }
    std::string trace() {
        std::ifstream in(path);
        std::string line, out;
        while (std::getline(in, line))
            out += line.substr(line.find(' ') + 1) + "\n";
        return out;
    }
};

TEST_F(ServiceCalls, PassBothTextsUnchangedToThePlatform) {
    WebOS::PDLServiceCall("service://app-manager/open", R"({"target":"http://x.invalid/a?b=\"c\""})");
    // Called through the class field with the number 12, which the trace shows as the text "12".
    dz::call(dz::getClassField(&WebOS::info, "PDLServiceCall"), {dz::Value(12), dz::Value("[]")});
    EXPECT_EQ(trace(), "service \"service://app-manager/open\" "
                       "\"{\\\"target\\\":\\\"http://x.invalid/a?b=\\\\\\\"c\\\\\\\"\\\"}\"\n"
                       "service \"12\" \"[]\"\n");
}

TEST_F(ServiceCalls, ParametersThatAreNotJsonReachNoService) {
    WebOS::PDLServiceCall("service://app-manager/open", "");
    WebOS::PDLServiceCall("service://app-manager/open", "{target:1}");
    EXPECT_EQ(trace(), "");
}

} // namespace
