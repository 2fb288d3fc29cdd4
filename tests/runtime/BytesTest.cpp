/*
 * Checks dz::Bytes, whose length can be below the capacity of its storage b. Bytes already in
 * storage survive growth, while content regained by resize is zeroed. The storage is shared when
 * read by name, and blit refuses ranges outside either buffer.
 */
#include "dizrt/Bytes.h"
#include "dizrt/Thrown.h"
#include <gtest/gtest.h>

namespace {

dz::Bytes* bytesOf(std::initializer_list<uint8_t> content) {
    auto* bytes = new dz::Bytes(static_cast<int32_t>(content.size()));
    std::copy(content.begin(), content.end(), bytes->b);
    return bytes;
}

TEST(Bytes, GrowingKeepsStoredBytesAndZeroesRevivedContent) {
    auto* bytes = bytesOf({1, 2, 3, 4});
    // Shrinking to 2 leaves the 3 and 4 in storage, and reserving 100 keeps them and zeroes the
    // new room. Resizing back to 4 then zeroes positions 2 and 3.
    bytes->resize(2);
    bytes->reserve(100);
    EXPECT_GE(bytes->capacity(), 100);
    EXPECT_EQ(bytes->length, 2);
    EXPECT_EQ(bytes->b[3], 4) << "a stored byte beyond the content survives growth";
    EXPECT_EQ(bytes->b[99], 0);
    bytes->resize(4);
    EXPECT_EQ(bytes->b[2], 0) << "content that comes back after a shrink is zero";
    EXPECT_EQ(bytes->b[3], 0);
}

TEST(Bytes, StorageByNameIsSharedAndLengthByNameKeepsTheStorageLargeEnough) {
    auto* bytes = bytesOf({7, 8});
    auto* block = dynamic_cast<dz::Bytes*>(bytes->getFieldByName("b").object());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->length, bytes->capacity());
    block->b[0] = 9;
    EXPECT_EQ(bytes->b[0], 9);

    auto* other = new dz::Bytes(0);
    // A length of 5 set before any storage is cut to 1 when a one-byte block is adopted. A length
    // of 1000 grows the storage with zeros, and null storage leaves the length at 0.
    other->setFieldByName("length", dz::Value(5));
    other->setFieldByName("b", dz::Value(static_cast<dz::Object*>(bytesOf({1}))));
    EXPECT_EQ(other->length, 1) << "the length is cut to the adopted storage";
    other->setFieldByName("length", dz::Value(1000));
    EXPECT_GE(other->capacity(), 1000);
    EXPECT_EQ(other->b[999], 0);
    other->setFieldByName("b", dz::Value());
    EXPECT_EQ(other->length, 0);
    EXPECT_EQ(other->b, nullptr);
}

TEST(Bytes, BlitOutsideEitherBufferThrowsAndChangesNothing) {
    auto* target = bytesOf({1, 2, 3});
    auto* source = bytesOf({9, 9});
    // Each case overruns or goes negative: 2 + 2 passes the target's 3 bytes, 1 + 2 passes the
    // source's 2, and the rest use a negative position or count.
    for (auto [pos, sourcePos, count] :
         {std::tuple{2, 0, 2}, {0, 1, 2}, {-1, 0, 1}, {0, -1, 1}, {0, 0, -1}}) {
        try {
            target->blit(pos, source, sourcePos, count);
            ADD_FAILURE() << pos << " " << sourcePos << " " << count;
        } catch (const dz::Thrown& t) {
            EXPECT_EQ(t.value().object(), dz::BytesError::OutsideBounds);
        }
    }
    EXPECT_EQ(target->toString(), std::string_view("\x01\x02\x03"));
}

} // namespace
