/*
 * Runs shell scripts through dz::ChildProcess and reads their standard output line by line until
 * readLine answers false. readLine also answers false when the program could not start, and after
 * close.
 */
#include "dizrt/ChildProcess.h"
#include <gtest/gtest.h>

namespace {

std::vector<std::string> linesOf(const std::string& script) {
    dz::ChildProcess child;
    std::vector<std::string> lines;
    if (!child.start("sh", {"-c", script})) return {"(not started)"};
    for (std::string line; child.readLine(line);)
        lines.push_back(line);
    return lines;
}

TEST(ChildProcess, ReadsStandardOutputLineByLine) {
    // Empty lines are kept, and a last line without a newline still comes back; a silent exit,
    // even with status 3, gives no lines.
    EXPECT_EQ(linesOf("printf 'a\\n\\n-b\\nlast'"), (std::vector<std::string>{"a", "", "-b", "last"}));
    EXPECT_TRUE(linesOf("exit 3").empty());
}

TEST(ChildProcess, AProgramThatCannotBeStartedIsReported) {
    dz::ChildProcess child;
    EXPECT_FALSE(child.start("dz-no-such-program", {}));
    std::string line;
    EXPECT_FALSE(child.readLine(line));
}

TEST(ChildProcess, ClosingEarlyEndsAChildThatWouldRunOn) {
    dz::ChildProcess child;
    ASSERT_TRUE(child.start("sh", {"-c", "echo first; exec sleep 600"}));
    std::string line;
    ASSERT_TRUE(child.readLine(line));
    EXPECT_EQ(line, "first");
    child.close();
    EXPECT_FALSE(child.readLine(line));
}

} // namespace
