/*
 * Runs every read and write pair in numberCases in both byte orders. Each NumberCase holds a
 * write, the matching read, the bytes expected in big-endian order and the value the read must
 * return. The little-endian bytes are the same list reversed. The tests check the exact byte
 * layout after a leading byte. They check reads that lack one byte, reads from an empty array or
 * with the cursor outside the content, writes that append without moving the cursor, and growth
 * over 100000 appended ints.
 */
#include "ByteArraySupport.h"
#include <algorithm>
#include <functional>

namespace {

using namespace bytes_test;

// readBack is a double so integer and floating results of every width compare through one type.
struct NumberCase {
    const char* name;
    std::function<void(ByteArray*)> write;
    std::function<double(ByteArray*)> read;
    Content bigEndianBytes;
    double readBack;
};

// For example "int" writes 258 = 0x0102 as 00 00 01 02 big-endian and 02 01 00 00 little-endian,
// and "short keeps the low 16 bits" stores 0x1FFFF as FF FF, which reads back as -1.
const NumberCase numberCases[] = {
    {"byte keeps the low 8 bits",
     [](ByteArray* a) { a->writeByte(0x1FF); },
     [](ByteArray* a) { return a->readByte(); },
     {0xFF},
     255},
    {"unsigned byte",
     [](ByteArray* a) { a->writeByte(0x80); },
     [](ByteArray* a) { return a->readUnsignedByte(); },
     {0x80},
     128},
    {"boolean",
     [](ByteArray* a) { a->writeBoolean(true); },
     [](ByteArray* a) { return a->readBoolean(); },
     {1},
     1},
    {"short minimum",
     [](ByteArray* a) { a->writeShort(-32768); },
     [](ByteArray* a) { return a->readShort(); },
     {0x80, 0x00},
     -32768},
    {"short maximum",
     [](ByteArray* a) { a->writeShort(0x7FFF); },
     [](ByteArray* a) { return a->readShort(); },
     {0x7F, 0xFF},
     32767},
    {"short keeps the low 16 bits",
     [](ByteArray* a) { a->writeShort(0x1FFFF); },
     [](ByteArray* a) { return a->readShort(); },
     {0xFF, 0xFF},
     -1},
    {"unsigned short",
     [](ByteArray* a) { a->writeShort(-1); },
     [](ByteArray* a) { return a->readUnsignedShort(); },
     {0xFF, 0xFF},
     65535},
    {"int",
     [](ByteArray* a) { a->writeInt(258); },
     [](ByteArray* a) { return a->readInt(); },
     {0x00, 0x00, 0x01, 0x02},
     258},
    {"negative int",
     [](ByteArray* a) { a->writeInt(-2); },
     [](ByteArray* a) { return a->readInt(); },
     {0xFF, 0xFF, 0xFF, 0xFE},
     -2},
    {"unsigned int keeps all 32 bits",
     [](ByteArray* a) { a->writeUnsignedInt(INT32_MIN + 1); },
     [](ByteArray* a) { return a->readUnsignedInt(); },
     {0x80, 0x00, 0x00, 0x01},
     INT32_MIN + 1},
    {"float",
     [](ByteArray* a) { a->writeFloat(0.5); },
     [](ByteArray* a) { return a->readFloat(); },
     {0x3F, 0x00, 0x00, 0x00},
     0.5},
    {"float rounds to single precision",
     [](ByteArray* a) { a->writeFloat(0.1); },
     [](ByteArray* a) { return a->readFloat(); },
     {0x3D, 0xCC, 0xCC, 0xCD},
     static_cast<double>(0.1f)},
    {"double",
     [](ByteArray* a) { a->writeDouble(1.0); },
     [](ByteArray* a) { return a->readDouble(); },
     {0x3F, 0xF0, 0, 0, 0, 0, 0, 0},
     1.0},
    {"negative double",
     [](ByteArray* a) { a->writeDouble(-0.1); },
     [](ByteArray* a) { return a->readDouble(); },
     {0xBF, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A},
     -0.1},
};

TEST(ByteArrayNumbers, EveryWidthInBothByteOrders) {
    for (const NumberCase& c : numberCases) {
        for (bool big : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (big ? " big-endian" : " little-endian"));
            // The leading 0xAA with the cursor at 1 shows that writes land after existing content,
            // and that the read starts at the cursor and ends exactly at the length.
            auto* array = arrayOf({0xAA});
            array->bigEndian = big;
            array->position = 1;
            c.write(array);
            Content expected = c.bigEndianBytes;
            if (!big) std::reverse(expected.begin(), expected.end());
            expected.insert(expected.begin(), 0xAA);
            EXPECT_EQ(contentOf(array), expected);
            EXPECT_EQ(array->position, 1) << "writes leave the cursor alone";
            EXPECT_EQ(c.read(array), c.readBack);
            EXPECT_EQ(array->position, array->length);
            EXPECT_EQ(array->dizGetBytesAvailable(), 0);
        }
    }
}

TEST(ByteArrayNumbers, AReadThatRunsOutTakesNothing) {
    for (const NumberCase& c : numberCases) {
        for (bool big : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (big ? " big-endian" : " little-endian"));
            Content whole = c.bigEndianBytes;
            if (!big) std::reverse(whole.begin(), whole.end());
            // Drops the last byte in the order chosen, so the read lacks one byte and must take
            // nothing.
            auto* array = arrayOf(Content(whole.begin(), whole.end() - 1));
            array->bigEndian = big;
            expectEndOfData(array, [&] { c.read(array); });
            // The missing byte arrives later and the same read then succeeds.
            array->writeByte(whole.back());
            EXPECT_EQ(c.read(array), c.readBack);
        }
    }
}

TEST(ByteArrayNumbers, AnEmptyArrayOrACursorOutsideTheContentFailsEveryRead) {
    auto* array = new ByteArray();
    expectEndOfData(array, [&] { array->readByte(); });
    expectEndOfData(array, [&] { array->readBoolean(); });
    array->writeInt(7);
    // Covers cursors below zero (-1, INT32_MIN), at the length of 4, and past it (5, INT32_MAX);
    // each read and checkData(1) fails.
    for (int32_t position : {-1, INT32_MIN, 4, 5, INT32_MAX}) {
        SCOPED_TRACE(position);
        array->position = position;
        expectEndOfData(array, [&] { array->readByte(); });
        expectEndOfData(array, [&] { array->readInt(); });
        expectEndOfData(array, [&] { array->readDouble(); });
        expectEndOfData(array, [&] { array->readUTFBytes(1); });
        expectEndOfData(array, [&] { array->readBytes(new ByteArray(), 0, 1); });
        expectEndOfData(array, [&] { array->checkData(1); });
    }
    array->position = INT32_MIN;
    expectEndOfData(array, [&] { array->readBytes(new ByteArray()); });
    // Available is length minus position in 32-bit arithmetic: 4 - INT32_MIN wraps to INT32_MIN +
    // 4.
    EXPECT_EQ(array->dizGetBytesAvailable(), INT32_MIN + 4);
}

TEST(ByteArrayNumbers, WritesAppendWhateverTheCursor) {
    auto* array = new ByteArray();
    array->writeByte(7);
    EXPECT_EQ(array->readByte(), 7);
    // The read moved the cursor to 1, but writeByte appends at the end and leaves the cursor
    // there, so the next read returns 8.
    array->writeByte(8);
    EXPECT_EQ(contentOf(array), (Content{7, 8}));
    EXPECT_EQ(array->position, 1);
    EXPECT_EQ(array->readByte(), 8);
}

TEST(ByteArrayNumbers, AppendingManyValuesGrowsTheStorageAndKeepsEveryOne) {
    auto* array = new ByteArray();
    // 100000 ints of 4 bytes give the 400000 checked below; the largest product, 99999 * 7919,
    // still fits in int32.
    for (int32_t i = 0; i < 100000; ++i)
        array->writeInt(i * 7919);
    EXPECT_EQ(array->length, 400000);
    EXPECT_GE(array->capacity(), array->length);
    for (int32_t i = 0; i < 100000; ++i)
        ASSERT_EQ(array->readInt(), i * 7919);
}

} // namespace
