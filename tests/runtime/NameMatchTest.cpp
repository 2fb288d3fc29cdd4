/*
 * Checks that member lookup by name matches whole names exactly. Each field of the class is read
 * by its own name and by near misses, and every near miss must give null. A write to one of two
 * long names must reach only that field.
 */
#include "TestText.h"
#include "dizrt/Members.h"
#include <gtest/gtest.h>

namespace {

// Names that share prefixes, differ only past the eighth byte, and run past the length buckets.
class Crowded : public dz::Object {
    DZ_CLASS(Crowded)
public:
    explicit Crowded(dz::EmptyTag e) : Object(e) {}
    Crowded()
        : a(1), ab(2), abc(3), abcd(4), abcde(5), abcdef(6), abcdefg(7), abcdefgh(8), abcdefgh1(9),
          abcdefgh2(10), abcdefghijklmnop(11), abcdefghijklmnoq(12),
          veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames0(13),
          veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames01(14) {}

    int32_t a, ab, abc, abcd, abcde, abcdef, abcdefg, abcdefgh, abcdefgh1, abcdefgh2, abcdefghijklmnop,
        abcdefghijklmnoq;
    int32_t veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames0;
    int32_t veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames01;
};

DZ_MEMBERS(Crowded){
    DZ_FIELD(Crowded, a),
    DZ_FIELD(Crowded, ab),
    DZ_FIELD(Crowded, abc),
    DZ_FIELD(Crowded, abcd),
    DZ_FIELD(Crowded, abcde),
    DZ_FIELD(Crowded, abcdef),
    DZ_FIELD(Crowded, abcdefg),
    DZ_FIELD(Crowded, abcdefgh),
    DZ_FIELD(Crowded, abcdefgh1),
    DZ_FIELD(Crowded, abcdefgh2),
    DZ_FIELD(Crowded, abcdefghijklmnop),
    DZ_FIELD(Crowded, abcdefghijklmnoq),
    DZ_FIELD(Crowded, veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames0),
    DZ_FIELD(Crowded, veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames01),
};
DZ_DEFINE_CLASS(Crowded, "test.Crowded", nullptr, nullptr);

TEST(NameMatch, EveryNameFindsOnlyItsOwnMember) {
    auto* crowded = new Crowded();
    const char* long0 = "veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames0";
    const char* long01 = "veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames01";
    // Each near miss differs from a real name in one place: the ninth byte (abcdefgh3), the
    // sixteenth byte (abcdefghijklmnor), the first byte (bbcdefgh), the case of one letter (aBc),
    // the last character of a long name, or a long name cut one character short.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "1"},
        {"ab", "2"},
        {"abc", "3"},
        {"abcd", "4"},
        {"abcde", "5"},
        {"abcdef", "6"},
        {"abcdefg", "7"},
        {"abcdefgh", "8"},
        {"abcdefgh1", "9"},
        {"abcdefgh2", "10"},
        {"abcdefgh3", "null"},
        {"abcdefghijklmnop", "11"},
        {"abcdefghijklmnoq", "12"},
        {"abcdefghijklmnor", "null"},
        {"bbcdefgh", "null"},
        {"abcdefgX", "null"},
        {"abd", "null"},
        {"aBc", "null"},
        {"cba", "null"},
        {long0, "13"},
        {long01, "14"},
        {"veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames1", "null"},
        {"veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames", "null"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(text(crowded->getFieldByName(name)), expected) << name;

    // A three-byte name with an embedded zero must not match ab, so the full length counts, not
    // just the bytes before the zero.
    std::string withZero("ab\0", 3);
    EXPECT_TRUE(crowded->getFieldByName(withZero).isNull());
    // The two long names share all but their last character; writing one must leave the other at
    // 13.
    crowded->setFieldByName(long01, dz::Value(40));
    EXPECT_EQ(crowded->veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames01, 40);
    EXPECT_EQ(crowded->veryLongNameThatRunsPastEveryLengthBucketTheLookupKeepsForShortNames0, 13);
}

} // namespace
