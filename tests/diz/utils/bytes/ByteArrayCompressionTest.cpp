/*
 * Tests compress and uncompress on ByteArray. It checks round trips from empty to 300000 bytes,
 * output far larger than its compressed form, leaving a shared buffer alone, and streams from
 * another producer. Damaged input must throw a "Decompression failed" string and leave the content
 * and position as they were. expectUncompressFails takes a snapshot first so the test can show
 * nothing changed.
 */
#include "ByteArraySupport.h"
#include <random>

namespace {

using namespace bytes_test;

// Bytes from 0 to 15 from a fixed seed give compressible data that is the same on every run.
Content randomContent(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Content content(size);
    for (uint8_t& byte : content)
        byte = static_cast<uint8_t>(random() % 16);
    return content;
}

// Expects uncompress to fail with the decompressor's error and leave everything as it was.
void expectUncompressFails(ByteArray* array) {
    Content before = contentOf(array);
    int32_t position = array->position;
    try {
        array->uncompress();
        ADD_FAILURE() << "uncompress accepted damaged data";
    } catch (const dz::Thrown& thrown) {
        EXPECT_TRUE(thrown.value().isString());
        EXPECT_TRUE(dz::toText(thrown.value()).view().starts_with("Decompression failed"));
    }
    EXPECT_EQ(contentOf(array), before);
    EXPECT_EQ(array->position, position);
}

TEST(ByteArrayCompression, CompressThenUncompressRestoresTheContent) {
    for (size_t size : {size_t(0), size_t(1), size_t(1000), size_t(300000)}) {
        SCOPED_TRACE(size);
        Content original = randomContent(size, 7);
        auto* array = arrayOf(original);
        // The position is placed mid-array before compressing. Afterwards it is at the end, and
        // after uncompressing it is 0.
        array->position = static_cast<int32_t>(size / 2);
        array->compress();
        ASSERT_GE(array->length, 2);
        // The first two bytes of the output must equal fixed header values.
        EXPECT_EQ(array->getAt(0), 0x78);
        EXPECT_EQ(array->getAt(1), 0xDA);
        EXPECT_EQ(array->position, array->length);
        array->uncompress();
        EXPECT_EQ(contentOf(array), original);
        EXPECT_EQ(array->position, 0);
    }
}

TEST(ByteArrayCompression, OutputLargerThanOneChunkIsCollectedWhole) {
    // That is 196625 zero bytes with a single 42. It compresses to under 1000 bytes and then must
    // expand back to the full length.
    auto* array = new ByteArray(3 * 65536 + 17);
    array->setAt(100000, 42);
    array->compress();
    EXPECT_LT(array->length, 1000);
    array->uncompress();
    EXPECT_EQ(array->length, 3 * 65536 + 17);
    EXPECT_EQ(array->getAt(100000), 42);
}

TEST(ByteArrayCompression, CompressingASharedBufferLeavesTheBufferAlone) {
    auto* buffer = dz::Bytes::ofData("shared", 6);
    auto* array = ByteArray::fromBytes(buffer);
    array->compress();
    // Compressing replaces the array's content without writing into the buffer it shared.
    EXPECT_EQ(buffer->toString(), std::string_view("shared"));
}

// Streams made by another zlib producer (Python's zlib module): default level, level 0 (stored
// blocks) and a 512-byte window.
TEST(ByteArrayCompression, ReadsStreamsOfAnotherProducer) {
    // The expected text is the phrase repeated four times.
    std::string abracadabra;
    for (int i = 0; i < 4; ++i)
        abracadabra += "Abracadabra, abracadabra! ";
    const struct {
        Content stream;
        std::string expected;
    } cases[] = {
        {{0x78, 0x9C, 0x73, 0x4C, 0x2A, 0x4A, 0x4C, 0x4E, 0x4C, 0x49, 0x04, 0x52, 0x3A, 0x0A,
          0x89, 0x08, 0x8E, 0xA2, 0x82, 0x23, 0x55, 0x65, 0x00, 0x84, 0xFD, 0x24, 0x55},
         abracadabra},
        {{0x78, 0x01, 0x01, 0x06, 0x00, 0xF9, 0xFF, 0x73, 0x74, 0x6F, 0x72, 0x65, 0x64, 0x09, 0x3C, 0x02,
          0x92},
         "stored"},
        {{0x18, 0xD3, 0x73, 0x4C, 0x2A, 0x4A, 0x4C, 0x4E, 0x4C, 0x49, 0x04, 0x52, 0x3A, 0x0A,
          0x89, 0x08, 0x8E, 0xA2, 0x82, 0x23, 0x55, 0x65, 0x00, 0x84, 0xFD, 0x24, 0x55},
         abracadabra},
    };
    for (const auto& c : cases) {
        auto* array = arrayOf(c.stream);
        array->uncompress();
        EXPECT_EQ(array->asString().view(), c.expected);
    }
}

TEST(ByteArrayCompression, DamagedStreamsFailAndChangeNothing) {
    auto* compressed = arrayOf(randomContent(5000, 3));
    compressed->compress();
    Content stream = contentOf(compressed);

    // Empty input and input that is not a zlib stream both fail.
    expectUncompressFails(arrayOf({}));
    expectUncompressFails(arrayOf({'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'}));
    // Cuts at 1 byte, 2 bytes, half and one byte short all fail. Position 1 checks that the
    // position is kept too.
    for (size_t cut : {size_t(1), size_t(2), stream.size() / 2, stream.size() - 1}) {
        SCOPED_TRACE(cut);
        auto* truncated = arrayOf(Content(stream.begin(), stream.begin() + cut));
        truncated->position = 1;
        expectUncompressFails(truncated);
    }
    Content badChecksum = stream;
    // Flipping the last byte's lowest bit changes the zlib stream's trailing check value.
    badChecksum.back() ^= 1;
    expectUncompressFails(arrayOf(badChecksum));
    // A stream that needs a preset dictionary (made by Python's zlib with one).
    expectUncompressFails(
        arrayOf({0x78, 0xBB, 0x19, 0xF2, 0x04, 0x55, 0x4B, 0x44, 0x30, 0x01, 0x19, 0xF2, 0x04, 0x55}));
}

} // namespace
