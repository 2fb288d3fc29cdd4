/*
 * Checks listed accessors. Span exposes a read-write end, derived from start and size, and a
 * read-only twice, mixed with plain fields in its member table. The test verifies that writes go
 * through the setter, that writes to the read-only accessor change nothing, and that field names
 * come back in table order.
 */
#include "dizrt/Members.h"
#include <gtest/gtest.h>

namespace {

class Span : public dz::Object {
    DZ_CLASS(Span)
public:
    explicit Span(dz::EmptyTag e) : Object(e) {}
    Span() = default;

    double dizGetEnd() { return start + size; }
    double dizSetEnd(double v) {
        size = v - start;
        return v;
    }
    double dizGetTwice() { return size * 2; }

    double start = 0;
    double size = 0;
};

DZ_MEMBERS(Span){
    DZ_ACCESSOR_LISTED(Span, end, dizGetEnd, dizSetEnd),
    DZ_FIELD(Span, start),
    DZ_ACCESSOR_RO_LISTED(Span, twice, dizGetTwice),
    DZ_FIELD(Span, size),
};
DZ_DEFINE_CLASS(Span, "test.Span", nullptr, nullptr);

TEST(ListedAccessor, IsListedInTableOrderAndWritesThroughItsSetterOrNowhere) {
    auto* span = new Span();
    span->start = 2;
    // With start 2, writing end 5 sets size to 5 - 2 = 3.
    span->setFieldByName("end", dz::Value(5.0));
    EXPECT_EQ(span->size, 3.0);
    // A write to the read-only accessor returns the written value, but size stays 3, so twice
    // still reads 6.
    EXPECT_EQ(dz::toText(span->setFieldByName("twice", dz::Value(100))), std::string_view("100"));
    EXPECT_EQ(dz::toFloat(span->getFieldByName("twice")), 6.0);
    EXPECT_EQ(span->size, 3.0);

    auto* names = new dz::StringArray();
    span->listFieldNames(names);
    ASSERT_EQ(names->length(), 4);
    const char* expected[] = {"end", "start", "twice", "size"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(names->items[i], std::string_view(expected[i]));
}

} // namespace
