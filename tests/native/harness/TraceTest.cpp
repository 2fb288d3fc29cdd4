#include "harness/Trace.h"
#include <gtest/gtest.h>

namespace {

TEST(Trace, StringsAreWrittenAsJsonStrings) {
    struct Case {
        std::string text, json;
    };
    for (const Case& c :
         {Case{"", "\"\""}, Case{"plain", "\"plain\""}, Case{"say \"hi\"", "\"say \\\"hi\\\"\""},
          Case{"back\\slash", "\"back\\\\slash\""}, Case{"a\nb\tc\r", "\"a\\nb\\tc\\r\""},
          Case{std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""}, Case{"caf\xc3\xa9", "\"caf\xc3\xa9\""}})
        EXPECT_EQ(diz::harness::jsonString(c.text), c.json);
}

} // namespace
