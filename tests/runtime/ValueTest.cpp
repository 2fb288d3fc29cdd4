#include "dizrt/Value.h"
#include "dizrt/Enum.h"
#include "dizrt/Function.h"
#include "dizrt/Record.h"
#include <gtest/gtest.h>

namespace {

// Known here only by name, as a header that forgets an include would know it.
class OnlyDeclared;

template <class T>
concept MakesAValue = requires(T from) {
    dz::Value(from);
};

// A pointer becomes a value only when it is one of the runtime's objects (or a text); anything else
// would silently have become a boolean.
static_assert(!MakesAValue<OnlyDeclared*>);
static_assert(!MakesAValue<int*>);
static_assert(!MakesAValue<void*>);
static_assert(!MakesAValue<const dz::Record*>);
static_assert(MakesAValue<dz::Object*>);
static_assert(MakesAValue<dz::Record*>);
static_assert(MakesAValue<dz::EnumValue*>);
static_assert(MakesAValue<dz::Function*>);
static_assert(MakesAValue<const char*>);
static_assert(MakesAValue<char*>);
static_assert(MakesAValue<std::nullptr_t>);
static_assert(MakesAValue<bool>);
static_assert(MakesAValue<int32_t>);
static_assert(MakesAValue<double>);

TEST(Value, AnObjectPointerKeepsItsObjectAndANullOneIsNull) {
    auto* record = new dz::Record();
    EXPECT_EQ(dz::Value(record).object(), record);
    EXPECT_TRUE(dz::Value(static_cast<dz::Record*>(nullptr)).isNull());
}

} // namespace
