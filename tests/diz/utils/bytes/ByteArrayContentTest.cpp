/*
 * Checks how a ByteArray keeps its content. The length field bounds what reads may take, while the
 * storage behind it (capacity) may hold more bytes. Each case builds arrays with arrayOf or a
 * constructor and changes them through setLength, setAt, ensureElem, readBytes, writeBytes or
 * fromBytes. It then compares contentOf with the expected bytes. Failing reads go through
 * expectEndOfData and refused ranges through expectOutsideBounds; both also assert that position
 * and content were left as they were.
 */
#include "ByteArraySupport.h"

namespace {

using namespace bytes_test;

TEST(ByteArrayContent, ANewArrayIsEmptyBigEndianOrHoldsZeroBytes) {
    auto* empty = new ByteArray();
    EXPECT_EQ(empty->length, 0);
    EXPECT_EQ(empty->position, 0);
    EXPECT_EQ(empty->dizGetBytesAvailable(), 0);
    EXPECT_EQ(empty->dizGetEndian(), std::string_view("bigEndian"));

    auto* three = new ByteArray(3);
    EXPECT_EQ(contentOf(three), (Content{0, 0, 0}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(three->readByte(), 0);
    // After three reads the cursor equals the length of 3, so a fourth read must fail and take
    // nothing.
    expectEndOfData(three, [&] { three->readByte(); });

    // A negative size gives an empty array rather than an error, and the array still accepts
    // appended bytes.
    auto* none = new ByteArray(-1);
    EXPECT_EQ(none->length, 0);
    none->writeByte(5);
    EXPECT_EQ(contentOf(none), (Content{5}));
}

TEST(ByteArrayContent, SetLengthGrowsWithZerosAndShrinksWithoutMovingTheCursor) {
    auto* array = new ByteArray();
    array->setLength(10);
    EXPECT_EQ(contentOf(array), Content(10, 0));
    array->writeByte(9);
    // setLength(10) gave ten zeros and writeByte(9) appended at index 10, making the length 11;
    // shrinking to 2 keeps only the first two zeros.
    array->setLength(2);
    EXPECT_EQ(contentOf(array), (Content{0, 0}));
    array->setLength(11);
    EXPECT_EQ(contentOf(array), Content(11, 0)) << "dropped content does not come back";
    // A negative length is clamped to zero.
    array->setLength(-4);
    EXPECT_EQ(array->length, 0);

    auto* ahead = arrayOf({1, 2, 3, 4, 5, 6});
    ahead->position = 5;
    // With the cursor at 5 and the length cut to 2, available is 2 - 5 = -3, and every read fails,
    // even readBytes without a count and asString.
    ahead->setLength(2);
    EXPECT_EQ(ahead->dizGetBytesAvailable(), -3);
    expectEndOfData(ahead, [&] { ahead->readByte(); });
    expectEndOfData(ahead, [&] { ahead->readBytes(new ByteArray()); });
    expectEndOfData(ahead, [&] { ahead->asString(); });
}

TEST(ByteArrayContent, IndexedAccessIsBoundedByTheStorageNotTheContent) {
    auto* array = arrayOf({1, 2, 3});
    array->setLength(1);
    // getAt is bounded by capacity, not length, so the 3 at index 2 still answers after the length
    // drops to 1; indexes at capacity or below zero read as 0 instead of failing.
    EXPECT_EQ(array->getAt(2), 3) << "a stored byte beyond the content";
    EXPECT_EQ(array->getAt(array->capacity() - 1), 0);
    EXPECT_EQ(array->getAt(array->capacity()), 0);
    EXPECT_EQ(array->getAt(-1), 0);

    // setAt beyond the capacity grows the storage and keeps only the low 8 bits (0x1AB becomes
    // 0xAB), but it never extends the length.
    array->setAt(40, 0x1AB);
    EXPECT_EQ(array->getAt(40), 0xAB);
    EXPECT_EQ(array->getAt(2), 3) << "growth keeps the stored bytes";
    EXPECT_EQ(array->length, 1);
    array->setAt(-1, 9);
    EXPECT_EQ(array->length, 1);
    EXPECT_EQ(array->position, 0);
}

TEST(ByteArrayContent, EnsureElemGrowsStorageAndOptionallyTheContent) {
    auto* array = arrayOf({1});
    // With false, ensureElem only makes room for index 99, so capacity reaches at least 100 and
    // length stays 1; with true it also extends the length to index + 1 with zeros.
    array->ensureElem(99, false);
    EXPECT_GE(array->capacity(), 100);
    EXPECT_EQ(array->length, 1);
    array->ensureElem(4, true);
    EXPECT_EQ(contentOf(array), (Content{1, 0, 0, 0, 0}));
    array->ensureElem(2, true);
    EXPECT_EQ(array->length, 5) << "never shortens";
    // A negative index changes nothing.
    array->ensureElem(-7, true);
    EXPECT_EQ(array->length, 5);
}

TEST(ByteArrayContent, ReadBytesCopiesTheRestOrACountIntoTheDestination) {
    auto* source = arrayOf({1, 2, 3, 4, 5});
    source->position = 1;
    auto* dest = arrayOf({9});
    dest->position = 1;
    // Without an offset the bytes from the source cursor to its end (2, 3, 4, 5) land at offset 0,
    // replacing the 9, and the destination's cursor stays at 1.
    source->readBytes(dest);
    EXPECT_EQ(contentOf(dest), (Content{2, 3, 4, 5}));
    EXPECT_EQ(dest->position, 1);
    EXPECT_EQ(source->dizGetBytesAvailable(), 0);

    source->position = 0;
    auto* wide = arrayOf({7, 7, 7, 7, 7, 7});
    // Takes two bytes from source position 0 and writes them at offset 1 of wide, over two of its
    // 7s; the source cursor moves to 2.
    source->readBytes(wide, 1, 2);
    EXPECT_EQ(contentOf(wide), (Content{7, 1, 2, 7, 7, 7}));
    EXPECT_EQ(source->position, 2);
    // Offset 8 lies past wide's length of 6, so indexes 6 and 7 are filled with zeros before the
    // byte 3.
    source->readBytes(wide, 8, 1);
    EXPECT_EQ(contentOf(wide), (Content{7, 1, 2, 7, 7, 7, 0, 0, 3}));

    // Source and destination may be the same array: from cursor 3 it takes 4 and 5 and writes them
    // at offsets 0 and 1.
    source->readBytes(source, 0, 2);
    EXPECT_EQ(contentOf(source), (Content{4, 5, 3, 4, 5}));
    // The cursor is now at the length of 5, so a count of 5 and a count of -1 both fail with end
    // of data.
    expectEndOfData(source, [&] { source->readBytes(dest, 0, 5); });
    expectEndOfData(source, [&] { source->readBytes(dest, 0, -1); });
    source->position = 0;
    // A negative offset or a null destination is a range error, not end of data, even though bytes
    // are available.
    expectOutsideBounds(source, [&] { source->readBytes(dest, -1, 1); });
    expectOutsideBounds(source, [&] { source->readBytes(nullptr, 0, 1); });

    // Reading from an empty array into an empty array raises nothing and leaves the cursor at 0.
    auto* none = new ByteArray(-1);
    none->readBytes(new ByteArray(-1));
    EXPECT_EQ(none->position, 0);
}

TEST(ByteArrayContent, WriteBytesAppendsARangeOrRefusesItWhole) {
    auto* source = arrayOf({10, 11, 12, 13, 14});
    auto* array = arrayOf({1});
    // Appends source bytes 2 to 4 after the existing 1; the call without a range then appends all
    // five, making 4 + 5 = 9.
    array->writeBytes(source, 2, 3);
    EXPECT_EQ(contentOf(array), (Content{1, 12, 13, 14}));
    array->writeBytes(source);
    EXPECT_EQ(array->length, 9);
    // Each of these ranges is refused whole with a range error, and expectOutsideBounds confirms
    // nothing was appended.
    expectOutsideBounds(array, [&] { array->writeBytes(source, 2); });
    expectOutsideBounds(array, [&] { array->writeBytes(source, 3, 3); });
    expectOutsideBounds(array, [&] { array->writeBytes(source, -1, 2); });
    expectOutsideBounds(array, [&] { array->writeBytes(source, 0, -2); });
    // Appending from itself copies its first two bytes, 1 and 12, to indexes 9 and 10.
    array->writeBytes(array, 0, 2);
    EXPECT_EQ(array->length, 11);
    EXPECT_EQ(array->getAt(9), 1);
    EXPECT_EQ(array->getAt(10), 12);
    // A null source appends nothing and raises nothing.
    array->writeBytes(nullptr);
    EXPECT_EQ(array->length, 11);
}

TEST(ByteArrayContent, FromBytesSharesTheBufferStorage) {
    auto* buffer = dz::Bytes::ofData("abc", 3);
    auto* array = ByteArray::fromBytes(buffer);
    EXPECT_EQ(array->length, 3);
    EXPECT_EQ(array->position, 0);
    EXPECT_TRUE(array->bigEndian);
    // The change to the buffer made after fromBytes shows up in asString, so the array reads the
    // buffer's own storage.
    buffer->b[0] = 'z';
    EXPECT_EQ(array->asString(), std::string_view("zbc"));
    EXPECT_EQ(ByteArray::fromBytes(nullptr)->length, 0);
}

TEST(ByteArrayContent, CheckDataTestsWithoutTaking) {
    auto* array = arrayOf({1, 2, 3});
    array->position = 1;
    // With the cursor at 1 and length 3, two bytes remain, so checkData(2) passes without moving
    // the cursor; checkData(3) fails, and ThrowEOFi raises the same error directly.
    array->checkData(2);
    EXPECT_EQ(array->position, 1);
    expectEndOfData(array, [&] { array->checkData(3); });
    expectEndOfData(array, [&] { array->ThrowEOFi(); });
}

} // namespace
