/*
 * Checks the service JSON helpers. isValidJson accepts a text only when it is exactly one strict
 * JSON value with optional whitespace around it, and it refuses nesting beyond 256 arrays and
 * objects counted together. topLevelString returns a named string member of the outermost object.
 * The nested helper builds the boundary documents, so arrays and objects, empty or not, are tried
 * at 256 and 257 levels.
 */
#include "webos/Json.h"
#include <gtest/gtest.h>

namespace {

TEST(ServiceJson, StrictGrammarIsAcceptedAndAllElseRefused) {
    // Any value may stand at the top, not only an object or array, and escapes, multibyte UTF-8
    // and whitespace between tokens are all allowed.
    for (const char* text :
         {"{}", "[]", "0", "-0.5e+10", "1E3", "\"\"", "true", " null ", "{\"a\":[1,{\"b\":null}]}",
          "\"\\u00e9\\ud83d\\ude00\\n\\/\"", "\"caf\xc3\xa9 \xf0\x9f\x98\x80\"",
          "{\"target\":\"http://x/appredirect/?packageid=com.qarlo.zeltrinponu\"}", "\t[ 1 , 2 ]\r\n"})
        EXPECT_TRUE(webos::isValidJson(text)) << text;
    // Refused: blank input, missing or bare keys, stray commas, a leading zero, a bare point, sign
    // or exponent, words outside the grammar, single quotes, unfinished or badly escaped strings,
    // escapes that do not pair, a raw tab in a string, bytes that are not well-formed UTF-8, and
    // anything after the first value.
    for (const char* text : {"",
                             " ",
                             "{",
                             "{\"a\"}",
                             "{\"a\":}",
                             "{a:1}",
                             "[1,]",
                             "[,1]",
                             "{\"a\":1,}",
                             "01",
                             "1.",
                             ".5",
                             "-",
                             "+1",
                             "1e",
                             "NaN",
                             "Infinity",
                             "tru",
                             "nulls",
                             "'a'",
                             "\"a",
                             "\"\\x\"",
                             "\"\\u12\"",
                             "\"\\ud83d\"",
                             "\"\\ude00\"",
                             "\"tab\there\"",
                             "\"\xc3\"",
                             "\"\xc0\xaf\"",
                             "\"\xed\xa0\x80\"",
                             "\"\xf5\x80\x80\x80\"",
                             "{} {}",
                             "[1] x"})
        EXPECT_FALSE(webos::isValidJson(text)) << text;
}

TEST(ServiceJson, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    // A hundred thousand levels must be answered with false rather than by recursing that deep.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    EXPECT_FALSE(webos::isValidJson(deep));
    std::string fine(100, '[');
    fine += std::string(100, ']');
    EXPECT_TRUE(webos::isValidJson(fine));
}

// `levels` arrays or objects, one inside the other, the innermost holding `inside`.
std::string nested(int levels, bool objects, const std::string& inside) {
    std::string text;
    // Only the innermost object drops its key when inside is empty: nested(2, true, "") gives
    // {"a":{}} and nested(2, true, "1") gives {"a":{"a":1}}.
    for (int i = 0; i < levels; ++i)
        text += objects ? (i + 1 < levels || !inside.empty() ? "{\"a\":" : "{") : "[";
    text += inside;
    for (int i = 0; i < levels; ++i)
        text += objects ? "}" : "]";
    return text;
}

// The limit counts the objects and arrays, whether or not the innermost one holds anything.
TEST(ServiceJson, NestingIsAcceptedUpTo256LevelsAndNoDeeper) {
    struct Case {
        int levels;
        bool valid;
    };
    for (const Case& c : {Case{1, true}, Case{256, true}, Case{257, false}})
        for (bool objects : {false, true})
            for (const std::string& inside : {"", "1"})
                EXPECT_EQ(webos::isValidJson(nested(c.levels, objects, inside)), c.valid)
                    << c.levels << (objects ? " objects" : " arrays") << " holding \"" << inside << "\"";
    // 255 objects inside one array make 256 levels and pass; wrapping that in another array
    // reaches 257 and fails, so both kinds share one count.
    std::string mixed = "[" + nested(255, true, "") + "]";
    EXPECT_TRUE(webos::isValidJson(mixed));
    EXPECT_FALSE(webos::isValidJson("[" + mixed + "]"));
}

TEST(ServiceJson, OnlyATopLevelStringMemberIsFound) {
    struct Case {
        const char* text;
        std::optional<std::string> target;
    };
    // The escaped quote comes back unescaped, while a non-string value, a member of an inner
    // object, an array at the top and an unterminated object all give nullopt.
    for (const Case& c :
         {Case{"{\"target\":\"https://a/b\"}", "https://a/b"},
          Case{"{\"x\":1,\"target\":\"a\\\"b\"}", "a\"b"}, Case{"{\"target\":1}", std::nullopt},
          Case{"{\"o\":{\"target\":\"no\"}}", std::nullopt}, Case{"[\"target\"]", std::nullopt},
          Case{"{\"target\":\"a\"", std::nullopt}})
        EXPECT_EQ(webos::topLevelString(c.text, "target"), c.target) << c.text;
}

} // namespace
