/*
 * Checks that call runs a closure built by makeClosure with the given arguments, and that calling
 * null, a number, a string or an array throws a Thrown whose value reads Null Function Pointer.
 */
#include "dizrt/Convert.h"
#include "dizrt/Function.h"
#include "dizrt/Thrown.h"
#include <gtest/gtest.h>

namespace {

TEST(FunctionCall, CallsFunctionValuesAndRejectsEverythingElse) {
    dz::Value twice =
        dz::makeClosure([](std::span<const dz::Value> args) { return dz::Value(dz::toInt(args[0]) * 2); });
    EXPECT_EQ(dz::toInt(dz::call(twice, {21})), 42);
    for (dz::Value notAFunction :
         {dz::Value(), dz::Value(3), dz::Value("f"), dz::Value(new dz::IntArray())}) {
        try {
            dz::call(notAFunction);
            ADD_FAILURE() << dz::toText(notAFunction).view();
        } catch (const dz::Thrown& t) {
            EXPECT_EQ(dz::toText(t.value()), std::string_view("Null Function Pointer"));
        }
    }
}

} // namespace
