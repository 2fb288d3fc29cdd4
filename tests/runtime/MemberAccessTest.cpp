/*
 * Tests reading and writing members by name on sample Signal, PointerSignal and Relay objects.
 * Reads search the object's class, then its bases, and return tagged values. Writes convert the
 * value to the member's type, run setters once and turn references of the wrong class into null. A
 * write throws when no class in the chain accepts the name. Further tests cover bound methods and
 * their equality, field listing order, numeric reads by interned id, and number reads and writes
 * by name that allocate nothing.
 */
#include "SampleClasses.h"
#include "TestText.h"
#include "dizrt/Collector.h"
#include "dizrt/Registry.h"
#include <gtest/gtest.h>

using namespace sample;

namespace {

class MemberAccess : public testing::Test {
protected:
    // The fixture makes a fresh signal and pointer for each test, so counts such as setterCalls
    // start from zero every time.
    void SetUp() override { registerSamples(); }

    Signal* signal = new Signal("render", {});
    PointerSignal* pointer = new PointerSignal("click", 4.5);
};

TEST_F(MemberAccess, ReadsAnswerFromTheClassThenItsBases) {
    signal->flag = true;
    struct Case {
        dz::Object* object;
        const char* name;
        const char* expected;
        dz::Tag tag;
    };
    // Class constants such as ENTER_FRAME and LIMIT can be read through an instance. Names are
    // case-sensitive, and unknown or empty names give null rather than throwing.
    const Case cases[] = {
        {signal, "type", "render", dz::Tag::Str},
        {pointer, "type", "pointer:click", dz::Tag::Str}, // the override runs through the base's entry
        {signal, "_type", "render", dz::Tag::Str},
        {signal, "detail", "7", dz::Tag::Int},
        {signal, "flag", "true", dz::Tag::Bool},
        {pointer, "x", "4.5", dz::Tag::Float},
        {pointer, "ENTER_FRAME", "enterFrame", dz::Tag::Str},
        {signal, "LIMIT", "10", dz::Tag::Int},
        {signal, "nothing", "null", dz::Tag::Null},
        {signal, "Type", "null", dz::Tag::Null},
        {signal, "", "null", dz::Tag::Null},
    };
    for (const Case& c : cases) {
        dz::Value value = c.object->getFieldByName(c.name);
        EXPECT_EQ(text(value), c.expected) << c.name;
        EXPECT_EQ(value.tag, c.tag) << c.name;
    }
}

TEST_F(MemberAccess, WriteOfAReadOnlyPropertyIsAcceptedAndChangesNothingVisible) {
    // Writing type stores into the plain type field and returns the written value, yet reading
    // type still gives render. After _type is written the read changes, so the read follows _type.
    EXPECT_EQ(text(signal->setFieldByName("type", dz::Value("resize"))), "resize");
    EXPECT_EQ(text(signal->getFieldByName("type")), "render");
    EXPECT_EQ(signal->type, std::string_view("resize"));

    signal->setFieldByName("_type", dz::Value("resize"));
    EXPECT_EQ(text(signal->getFieldByName("type")), "resize");
}

TEST_F(MemberAccess, SetterRunsOnceWithTheConvertedValue) {
    // A null write converts to 0.0 and still runs the setter.
    pointer->setFieldByName("alpha", dz::Value(2));
    EXPECT_EQ(pointer->setterCalls, 1);
    EXPECT_EQ(pointer->alpha, 2.0);
    pointer->setFieldByName("alpha", dz::Value());
    EXPECT_EQ(pointer->setterCalls, 2);
    EXPECT_EQ(pointer->alpha, 0.0);
}

TEST_F(MemberAccess, WritesConvertToTheMemberType) {
    struct Case {
        const char* name;
        dz::Value written;
        const char* readBack;
    };
    // Integers truncate toward zero and parse strings, and null gives 0. A boolean is true only
    // for a non-zero integer, so 0.5 gives false. Strings take the text form of the value, and an
    // integer written to a reference becomes null.
    const Case cases[] = {
        {"detail", dz::Value(9.7), "9"},    {"detail", dz::Value(-9.7), "-9"},
        {"detail", dz::Value("12"), "12"},  {"detail", dz::Value(), "0"},
        {"flag", dz::Value(0.5), "false"},  {"flag", dz::Value(2), "true"},
        {"_type", dz::Value(12.5), "12.5"}, {"_type", dz::Value(true), "true"},
        {"alpha", dz::Value(), "0"},        {"alpha", dz::Value(3), "3"},
        {"_target", dz::Value(5), "null"},
    };
    for (const Case& c : cases) {
        // Each write returns the value as written, before conversion.
        EXPECT_EQ(dz::toText(signal->setFieldByName(c.name, c.written)), dz::toText(c.written)) << c.name;
        EXPECT_EQ(text(signal->getFieldByName(c.name)), c.readBack) << c.name;
    }
    // A null write to a string field stores a null String, not the text null.
    signal->setFieldByName("_type", dz::Value());
    EXPECT_TRUE(signal->_type.isNull());
}

TEST_F(MemberAccess, AReferenceOfTheWrongClassBecomesNull) {
    auto* other = new Relay(nullptr);
    auto* relay = new Relay(other);
    // Neither a string nor an object outside Source is a Source, so either write stores nullptr; a
    // Relay is stored as its Source pointer.
    relay->setFieldByName("dizTarget", dz::Value("a string"));
    EXPECT_EQ(relay->dizTarget, nullptr);
    relay->dizTarget = other;
    relay->setFieldByName("dizTarget", dz::Value(signal));
    EXPECT_EQ(relay->dizTarget, nullptr);
    relay->setFieldByName("dizTarget", dz::Value(other));
    EXPECT_EQ(relay->dizTarget, static_cast<Source*>(other));

    // A Value field stores whatever is written and keeps the integer tag.
    relay->setFieldByName("dizEventMap", dz::Value(12));
    EXPECT_EQ(relay->dizEventMap.tag, dz::Tag::Int);
}

TEST_F(MemberAccess, WritesNoClassOnTheWayAcceptsThrowInvalidField) {
    // Methods such as clone and shout can be read but not written. Case variants and the empty
    // name are unknown.
    for (const char* name : {"clone", "shout", "nothing", "Type", "DETAIL", ""})
        EXPECT_EQ(thrownBy([&] { pointer->setFieldByName(name, dz::Value(1)); }),
                  std::string("Invalid field:") + name);

    // A method of the derived class passes the write on to the base's field of that name.
    pointer->setFieldByName("detail", dz::Value(5));
    EXPECT_EQ(pointer->Signal::detail, 5);
    // Reading detail on the PointerSignal gives its method, which returns method, while the write
    // above reached the base's field.
    EXPECT_EQ(text(dz::call(pointer->getFieldByName("detail"))), "method");
    pointer->setFieldByName("alpha", dz::Value(0.25));
    // Only this write ran the setter, since the fixture is fresh for this test.
    EXPECT_EQ(pointer->setterCalls, 1);
}

TEST_F(MemberAccess, BoundMethodsOfTheSameObjectAndMethodCompareEqual) {
    // Each read makes a new bound-method object, yet two binds of the same object and method are
    // equal. A bind on another object, or of a different member, is not.
    dz::Value first = pointer->getFieldByName("clone"), second = pointer->getFieldByName("clone");
    EXPECT_NE(first.object(), second.object());
    EXPECT_TRUE(dz::valuesEqual(first, second));
    EXPECT_FALSE(dz::valuesEqual(first, pointer->getFieldByName("detail")));
    EXPECT_FALSE(dz::valuesEqual(first, (new PointerSignal("click", 4.5))->getFieldByName("clone")));

    auto* copy = dynamic_cast<PointerSignal*>(dz::call(first).object());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->x, 4.5);

    dz::Value shout = signal->getFieldByName("shout");
    // shout read from a Signal and from a PointerSignal compares equal, so its value does not
    // depend on the object it was read from.
    EXPECT_TRUE(dz::valuesEqual(shout, pointer->getFieldByName("shout")));
    EXPECT_EQ(text(dz::call(shout, {dz::Value(12)})), "12!");
}

TEST_F(MemberAccess, FieldListIsTheClassOwnNamesThenEachBase) {
    auto* names = new dz::StringArray();
    pointer->listFieldNames(names);
    std::vector<std::string> listed;
    for (const dz::String& name : names->items)
        listed.emplace_back(name.view());
    // PointerSignal's own x comes first, followed by Signal's names in their table order.
    EXPECT_EQ(listed, (std::vector<std::string>{"x", "type", "target", "alpha", "_type", "_target", "detail",
                                                "flag"}));

    auto* relayNames = new dz::StringArray();
    (new Relay(nullptr))->listFieldNames(relayNames);
    EXPECT_EQ(relayNames->length(), 2);
    EXPECT_EQ(relayNames->items[0], std::string_view("dizEventMap"));
}

TEST_F(MemberAccess, NumericReadsByInternedIdentifier) {
    // nameId interns names: the same name gives the same id, and nameOf maps the id back.
    int32_t x = dz::nameId("x");
    EXPECT_EQ(dz::nameId("x"), x);
    EXPECT_EQ(dz::nameOf(x), "x");
    EXPECT_EQ(pointer->getNumberById(x), 4.5);
    EXPECT_EQ(signal->getNumberById(dz::nameId("detail")), 7.0);
    // Unknown, negative and far out-of-range ids all read as 0 without throwing.
    EXPECT_EQ(pointer->getNumberById(dz::nameId("nothing")), 0.0);
    EXPECT_EQ(pointer->getNumberById(-1), 0.0);
    EXPECT_EQ(pointer->getNumberById(1 << 30), 0.0);
}

TEST_F(MemberAccess, NumberReadsAndWritesByNameAllocateNothing) {
    // The warm-up read and write run before the baseline is taken, so any one-time work on first
    // access stays outside the measured loop.
    pointer->setFieldByName("alpha", dz::Value(0.0));
    signal->getFieldByName("detail");
    size_t before = dz::allocatedBytes();
    double sum = 0;
    for (int32_t i = 0; i < 20000; ++i) {
        pointer->setFieldByName("alpha", dz::Value(i * 0.5));
        signal->setFieldByName("detail", dz::Value(i));
        pointer->setFieldByName("flag", dz::Value(true));
        sum += dz::toFloat(pointer->getFieldByName("alpha")) + dz::toFloat(pointer->getFieldByName("x")) +
               dz::toInt(signal->getFieldByName("detail")) + dz::toInt(pointer->getFieldByName("LIMIT"));
    }
    EXPECT_EQ(dz::allocatedBytes() - before, 0u);
    // Checking sum gives the loop's reads an observable result.
    EXPECT_GT(sum, 0);
}

} // namespace
