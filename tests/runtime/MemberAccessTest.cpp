#include "dizrt/Members.h"
#include "dizrt/Registry.h"
#include "dizrt/Thrown.h"
#include <gtest/gtest.h>

namespace {

class Base : public dz::Object {
    DZ_CLASS(Base)
public:
    Base() : count(1), label("base") {}
    explicit Base(dz::EmptyTag e) : Object(e) {}
    Base(int32_t count, dz::String label) : count(count), label(label) {}

    virtual double dizGetSize() { return size * 2; }
    virtual double dizSetSize(double v) {
        ++setterCalls;
        return size = v;
    }
    virtual dz::String describe() { return dz::String("base"); }
    static int32_t twice(int32_t v) { return v * 2; }

    int32_t count;
    dz::String label;
    double size = 0;
    int32_t setterCalls = 0;
    static inline dz::String KIND = "kind";
};

class Derived : public Base {
    DZ_CLASS(Derived)
public:
    Derived() = default;
    explicit Derived(dz::EmptyTag e) : Base(e) {}
    dz::String describe() override { return dz::String("derived"); }
    int32_t dizGetReadOnly() { return 7; }
    int32_t readOnly = 0;
};

DZ_MEMBERS(Base){
    DZ_FIELD(Base, count), DZ_FIELD(Base, label), DZ_PROPERTY(Base, size, dizGetSize, dizSetSize),
    DZ_METHOD(Base, describe), DZ_STATIC(Base, KIND), DZ_STATIC_OP(Base, twice),
};
DZ_DEFINE_CLASS(Base, "test.Base", nullptr, nullptr, int32_t, dz::String);

DZ_MEMBERS(Derived){
    DZ_PROPERTY_RO(Derived, readOnly, dizGetReadOnly),
};
DZ_DEFINE_CLASS(Derived, "test.Derived", &Base::info, nullptr);

TEST(MemberAccess, ReadsAndWritesThroughTheTable) {
    auto* d = new Derived();
    EXPECT_EQ(dz::toInt(d->getFieldByName("count")), 1);
    d->setFieldByName("size", dz::Value(3.0));
    EXPECT_EQ(d->setterCalls, 1);
    EXPECT_EQ(dz::toFloat(d->getFieldByName("size")), 6.0);
    EXPECT_EQ(dz::toInt(d->setFieldByName("readOnly", dz::Value(9))), 9);
    EXPECT_EQ(dz::toInt(d->getFieldByName("readOnly")), 7);
    EXPECT_EQ(d->readOnly, 9);
    EXPECT_TRUE(d->getFieldByName("nothing").isNull());
    EXPECT_TRUE(d->getFieldByName("Count").isNull());
    try {
        d->setFieldByName("describe", dz::Value(1));
        FAIL();
    } catch (const dz::Thrown& t) {
        EXPECT_EQ(dz::toText(t.value()), std::string_view("Invalid field:describe"));
    }
    dz::Value m1 = d->getFieldByName("describe"), m2 = d->getFieldByName("describe");
    EXPECT_NE(m1.object(), m2.object());
    EXPECT_TRUE(dz::valuesEqual(m1, m2));
    EXPECT_EQ(dz::toText(dz::call(m1)), std::string_view("derived"));
    EXPECT_EQ(dz::toInt(dz::call(d->getFieldByName("twice"), {dz::Value(4.7)})), 8);
    EXPECT_EQ(dz::toText(d->getFieldByName("KIND")), std::string_view("kind"));
    auto* names = new dz::StringArray();
    d->listFieldNames(names);
    ASSERT_EQ(names->length(), 4);
    EXPECT_EQ(names->items[0], std::string_view("readOnly"));
    EXPECT_EQ(names->items[3], std::string_view("size"));
    dz::Value args[] = {dz::Value(5), dz::Value(2.5)};
    auto* made = static_cast<Base*>(Base::info.createWithArgs(std::span<const dz::Value>(args)));
    EXPECT_EQ(made->count, 5);
    EXPECT_EQ(made->label, std::string_view("2.5"));
}

} // namespace
