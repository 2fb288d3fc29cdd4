/*
 * Checks text in a ByteArray. writeUTF writes a 2-byte length prefix in the array's byte order
 * followed by the bytes, and writeUTFBytes writes the bytes alone. readUTF and readUTFBytes take
 * them back byte for byte, and reads past the content take nothing. asString reads the whole
 * content, and text too long for the prefix is refused.
 */
#include "ByteArraySupport.h"

namespace {

using namespace bytes_test;

TEST(ByteArrayText, WriteUTFPrefixesTheByteCountInTheArrayByteOrder) {
    for (bool big : {true, false}) {
        auto* array = new ByteArray();
        array->bigEndian = big;
        array->writeUTF("abc");
        // "abc" has 3 bytes, so the prefix is 00 03 big-endian and 03 00 little-endian.
        EXPECT_EQ(contentOf(array), big ? (Content{0, 3, 'a', 'b', 'c'}) : (Content{3, 0, 'a', 'b', 'c'}));
        EXPECT_EQ(array->readUTF(), std::string_view("abc"));
        EXPECT_EQ(array->position, 5);
    }
}

TEST(ByteArrayText, TextRoundTripsByteForByte) {
    // Empty, multi-byte, embedded NUL and invalid UTF-8 texts all come back unchanged, giving a
    // length of 2 + 2n.
    const std::string_view texts[] = {"", "plain", "gr\xC3\xBC\xC3\x9F \xE2\x9C\x93 \xF0\x9F\x98\x80",
                                      std::string_view("zero\0inside", 11), "\xFF\xFE not UTF-8"};
    for (std::string_view text : texts) {
        auto* array = new ByteArray();
        array->writeUTF(dz::String(text));
        array->writeUTFBytes(dz::String(text));
        EXPECT_EQ(array->length, 2 + 2 * static_cast<int32_t>(text.size()));
        EXPECT_EQ(array->readUTF().view(), text);
        EXPECT_EQ(array->readUTFBytes(static_cast<int32_t>(text.size())).view(), text);
        EXPECT_EQ(array->dizGetBytesAvailable(), 0);
    }
}

TEST(ByteArrayText, ReadingMoreTextThanThereIsTakesNothing) {
    auto* array = arrayOf({0, 5, 'a', 'b'});
    // The prefix promises 5 bytes but only 2 follow, so readUTF fails without taking even the
    // prefix.
    expectEndOfData(array, [&] { array->readUTF(); });
    expectEndOfData(array, [&] { array->readUTFBytes(5); });
    expectEndOfData(array, [&] { array->readUTFBytes(-1); });
    // A zero count gives an empty string that is not null.
    EXPECT_EQ(array->readUTFBytes(0), std::string_view(""));
    EXPECT_FALSE(array->readUTFBytes(0).isNull());
}

TEST(ByteArrayText, AsStringTakesTheWholeContentFromTheStart) {
    auto* array = arrayOf({'a', 'b', 'c'});
    EXPECT_EQ(array->asString(), std::string_view("abc"));
    EXPECT_EQ(array->position, 3);
    // The second call fails though the content is unchanged, because the cursor now sits at the
    // length.
    expectEndOfData(array, [&] { array->asString(); });
    EXPECT_EQ((new ByteArray())->asString(), std::string_view(""));
}

TEST(ByteArrayText, EmptyOrNullTextAppendsNothingAndOverlongTextIsRefused) {
    auto* array = new ByteArray();
    array->writeUTFBytes("");
    array->writeUTFBytes(dz::String());
    EXPECT_EQ(array->length, 0);
    array->writeUTF(dz::String());
    EXPECT_EQ(contentOf(array), (Content{0, 0}));
    // 65535 is the largest count the 2-byte prefix holds; one more byte is a range error and
    // appends nothing.
    std::string longest(65535, 'x');
    array->writeUTF(dz::String(longest));
    EXPECT_EQ(array->length, 2 + 2 + 65535);
    expectOutsideBounds(array, [&] { array->writeUTF(dz::String(longest + "y")); });
}

} // namespace
