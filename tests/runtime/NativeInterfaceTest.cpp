/*
 * Exercises the C-style native interface against the runtime's own types: text forms of values,
 * field reads and writes by name and by interned id, in-place access to array and byte buffers,
 * calls of function values, typed handles, and roots and weak slots across collections. The in and
 * out helpers reinterpret between dz_value and dz::Value bit for bit, so the two types must share
 * size and layout.
 */
#include "SampleClasses.h"
#include "TestText.h"
#include "dizrt/Bytes.h"
#include "dizrt/Enum.h"
#include "dizrt/Record.h"
#include "dizrt/native.h"
#include "support/Collection.h"
#include <bit>
#include <gtest/gtest.h>
#include <memory>

using support::collectionsUntilReclaimed;
using support::onRegisteredThread;

namespace {

dz_value in(const dz::Value& v) {
    return std::bit_cast<dz_value>(v);
}
dz::Value out(dz_value v) {
    return std::bit_cast<dz::Value>(v);
}

// dz_to_text answers a pointer plus a length. The std::string is built from both so embedded zero
// bytes survive, and a null pointer prints as "(NULL)".
std::string textOf(dz_value v) {
    int32_t length = -1;
    const char* bytes = dz_to_text(v, &length);
    return bytes ? std::string(bytes, length) : std::string("(NULL)");
}

DZ_ENUM(Joint, ROUND, MITER)
DZ_DEFINE_ENUM(Joint, "test.shapes.Joint", ROUND, MITER)

TEST(NativeInterface, ValuesAndTheirTextForms) {
    Joint::boot();
    // An explicit length of 3 keeps the embedded zero. The -1 on the next line measures up to the
    // terminator.
    EXPECT_EQ(textOf(dz_string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(textOf(dz_string("abc", -1)), "abc");
    EXPECT_TRUE(dz_is_null(dz_string(nullptr, 3)));
    EXPECT_EQ(textOf(dz_null()), "(NULL)");
    EXPECT_EQ(textOf(dz_float(0.5)), "0.5");
    EXPECT_EQ(textOf(dz_bool(7)), "true");
    EXPECT_EQ(textOf(in(dz::Value(Joint::MITER))), "Joint.MITER");
    // -3.99 becomes -3, so the conversion truncates toward zero rather than flooring.
    EXPECT_EQ(dz_to_int(dz_float(-3.99)), -3);
    EXPECT_TRUE(dz_is_number(dz_int(1)));
}

TEST(NativeInterface, FieldsByNameAndByInternedIdentifier) {
    sample::registerSamples();
    auto* signal = new sample::Signal("render", {});
    dz_value object = in(dz::Value(signal));
    // A write by name to "alpha" goes through the property setter, which setterCalls counts.
    dz_set_field(object, "alpha", dz_int(2));
    EXPECT_EQ(signal->setterCalls, 1);
    EXPECT_EQ(dz_get_number_id(object, dz_name_id("alpha")), 2.0);
    EXPECT_EQ(textOf(dz_get_field_id(object, dz_name_id("type"))), "render");
    // detail is an int32_t field, so 4.5 written by id is stored as 4.
    dz_set_field_id(object, dz_name_id("detail"), dz_float(4.5));
    EXPECT_EQ(signal->detail, 4);

    // Unknown ids such as -7 or 1 << 30 read as null or as the number 0, but a write to one
    // throws.
    EXPECT_TRUE(dz_is_null(dz_get_field_id(object, -7)));
    EXPECT_EQ(dz_get_number_id(object, 1 << 30), 0.0);
    EXPECT_EQ(thrownBy([&] { dz_set_field_id(object, -7, dz_int(1)); }), "Invalid field:");
    EXPECT_TRUE(dz_is_null(dz_get_field(object, nullptr)));
    EXPECT_TRUE(dz_is_null(dz_get_field(dz_int(3), "alpha")));

    dz_value record = dz_record_new();
    dz_set_field(record, "result", dz_bool(1));
    EXPECT_EQ(textOf(dz_get_field(record, "result")), "true");
    EXPECT_TRUE(dz_is_null(dz_get_field(record, "absent")));
}

TEST(NativeInterface, ArraysAndBytesInPlace) {
    auto* ints = new dz::IntArray{1, 2, 3};
    int32_t length = 0;
    // The pointer aliases the array's own storage, so writing data[1] changes ints->items[1].
    int32_t* data = dz_array_int_data(in(dz::Value(ints)), &length);
    ASSERT_EQ(length, 3);
    data[1] = 20;
    EXPECT_EQ(ints->items[1], 20);
    auto* floats = new dz::FloatArray{0.5};
    dz_array_float_data(in(dz::Value(floats)), &length)[0] = 1.5;
    EXPECT_EQ(floats->items[0], 1.5);
    // Int data asked of a float array gives null and sets length to 0.
    EXPECT_EQ(dz_array_int_data(in(dz::Value(floats)), &length), nullptr);
    EXPECT_EQ(length, 0);

    auto* values = new dz::ValueArray{dz::Value("a")};
    // Setting index 1 of a one-item value array grows it to two items; a read past the end gives
    // null.
    dz_array_set(in(dz::Value(values)), 1, dz_int(5));
    EXPECT_EQ(dz_array_length(in(dz::Value(values))), 2);
    EXPECT_EQ(textOf(dz_array_get(in(dz::Value(values)), 1)), "5");
    EXPECT_TRUE(dz_is_null(dz_array_get(in(dz::Value(values)), 2)));

    auto* bytes = new dz::Bytes(4);
    EXPECT_EQ(dz_bytes_data(in(dz::Value(bytes)), &length), bytes->b);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(dz_bytes_data(in(dz::Value(ints)), &length), nullptr);
}

TEST(NativeInterface, CallsOfFunctionValues) {
    dz::Function* sum = dz::makeClosure([](std::span<const dz::Value> args) {
        return dz::Value(static_cast<int32_t>(args.size()) * 100 + dz::toInt(dz::arg(args, 0)));
    });
    dz_value args[] = {dz_int(7), dz_int(8)};
    // The closure answers args.size() * 100 plus its first argument: 2 * 100 + 7 = 207. With a
    // negative count or null args it sees no arguments, and the result is 0.
    EXPECT_EQ(dz_to_int(dz_call(in(dz::Value(sum)), args, 2)), 207);
    EXPECT_EQ(dz_to_int(dz_call(in(dz::Value(sum)), args, -4)), 0);
    EXPECT_EQ(dz_to_int(dz_call(in(dz::Value(sum)), nullptr, 3)), 0);
    EXPECT_EQ(thrownBy([&] { dz_call(dz_null(), args, 2); }), "Null Function Pointer");
    EXPECT_EQ(thrownBy([] { dz_throw_string("from native"); }), "from native");
}

TEST(NativeInterface, HandlesAnswerTheirPointerOnlyForTheirKind) {
    static int surface;
    // The handle is made with kind 3, and its pointer comes back only when kind 3 is asked for.
    dz_value handle = dz_handle_new(3, &surface, nullptr);
    EXPECT_EQ(dz_handle_pointer(handle, 3), &surface);
    EXPECT_EQ(dz_handle_pointer(handle, 4), nullptr);
    EXPECT_EQ(dz_handle_pointer(dz_int(3), 3), nullptr);
    EXPECT_EQ(dz_handle_pointer(in(dz::Value(new dz::Record())), 3), nullptr);
}

TEST(NativeInterface, RootsKeepValuesAliveAndWeakSlotsDoNot) {
    dz_root* root = nullptr;
    dz_weak* weak = nullptr;
    std::unique_ptr<dz::WeakSlot> watch;
    // Objects are made on a short-lived registered thread so no stale slot on this stack keeps
    // them alive. Three collections leave the rooted record alive and the weak handle still
    // answering it. Once the root is freed, a collection reclaims the record and the weak handle
    // reads null.
    onRegisteredThread([&] {
        auto* kept = new dz::Record();
        root = dz_root_new(in(dz::Value(kept)));
        weak = dz_weak_new(in(dz::Value(kept)));
        watch = std::make_unique<dz::WeakSlot>(kept);
    });
    for (int i = 0; i < 3; ++i)
        dz::collect();
    bool weakAnswers = false;
    onRegisteredThread(
        [&] { weakAnswers = out(dz_weak_get(weak)).object() == out(dz_root_get(root)).object(); });
    EXPECT_TRUE(weakAnswers);

    dz_root_free(root);
    EXPECT_GT(collectionsUntilReclaimed(*watch), 0);
    EXPECT_TRUE(dz_is_null(dz_weak_get(weak)));
    dz_weak_free(weak);
}

} // namespace
