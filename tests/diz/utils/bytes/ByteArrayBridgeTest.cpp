/*
 * Tests the static function values ByteArray gives native code: a factory, a length getter, a
 * resizer, and access to the backing storage. It also checks that writeFloat throws when its
 * conversion slot is empty.
 */
#include "ByteArraySupport.h"
#include "dizrt/native.h"
#include <bit>

namespace {

using namespace bytes_test;

dz::Value callback(const dz::Value& fn, std::initializer_list<dz::Value> args) {
    return dz::call(fn, args);
}

ByteArray* made(const dz::Value& value) {
    return dynamic_cast<ByteArray*>(value.object());
}

TEST(ByteArrayBridge, FactoryMakesZeroFilledBigEndianArrays) {
    // A null size makes an empty array, the same as 0.
    for (auto [given, expected] : {std::pair{dz::Value(5), 5}, {dz::Value(0), 0}, {dz::Value(), 0}}) {
        ByteArray* array = made(callback(ByteArray::factory, {given}));
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(contentOf(array), Content(expected, 0));
        EXPECT_EQ(array->position, 0);
        EXPECT_TRUE(array->bigEndian);
    }
}

TEST(ByteArrayBridge, LengthResizeAndStorageCallbacks) {
    auto* array = arrayOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    dz::Value value(static_cast<dz::Object*>(array));
    EXPECT_EQ(dz::toInt(callback(ByteArray::slen, {value})), 10);
    // A null array has length 0.
    EXPECT_EQ(dz::toInt(callback(ByteArray::slen, {dz::Value()})), 0);

    // resize answers null. Shrinking cuts off the tail, and growing pads with zeros.
    EXPECT_TRUE(callback(ByteArray::resize, {value, dz::Value(4)}).isNull());
    EXPECT_EQ(dz::toInt(callback(ByteArray::slen, {value})), 4);
    EXPECT_EQ(contentOf(array), (Content{1, 2, 3, 4}));
    callback(ByteArray::resize, {value, dz::Value(16)});
    EXPECT_EQ(contentOf(array), (Content{1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    dz::Value storage = callback(ByteArray::bytes, {value});
    int32_t length = 0;
    // The storage handed out is the array's own buffer b, with its full length of 16.
    EXPECT_EQ(dz_bytes_data(std::bit_cast<dz_value>(storage), &length), array->b);
    EXPECT_EQ(length, 16);
    EXPECT_TRUE(callback(ByteArray::bytes, {dz::Value()}).isNull());
}

TEST(ByteArrayBridge, MissingConversionsOrPrimitivesFailAtTheCall) {
    dz::Value saved = ByteArray::_float_bytes;
    ByteArray::_float_bytes = dz::Value();
    auto* array = new ByteArray();
    try {
        array->writeFloat(1.5);
        ADD_FAILURE();
    } catch (const dz::Thrown& thrown) {
        EXPECT_EQ(dz::toText(thrown.value()), std::string_view("Null Function Pointer"));
    }
    // The failed write leaves the array empty.
    EXPECT_EQ(array->length, 0);
    // The conversion is put back so later tests can write floats.
    ByteArray::_float_bytes = saved;
}

} // namespace
