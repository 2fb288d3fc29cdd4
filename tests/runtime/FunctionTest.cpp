/*
 * Checks that calling any non-function throws Null Function Pointer even when arguments are given,
 * and that closures read absent arguments as null, ignore extra ones and equal only themselves.
 */
#include "dizrt/Array.h"
#include "dizrt/Function.h"
#include "TestText.h"
#include <gtest/gtest.h>

namespace {

TEST(Function, CallingAnythingButAFunctionThrowsNullFunctionPointer) {
    for (const dz::Value& notAFunction :
         {dz::Value(), dz::Value(3), dz::Value("f"), dz::Value(new dz::IntArray())})
        EXPECT_EQ(thrownBy([&] { dz::call(notAFunction, {dz::Value(1)}); }), "Null Function Pointer");
}

TEST(Function, ClosuresTakeMissingArgumentsAsNullAndCompareByIdentity) {
    // arg(args, 1) reads the second argument: with one argument passed it is null, with three it
    // is 2.
    dz::Function* second = dz::makeClosure([](std::span<const dz::Value> args) { return dz::arg(args, 1); });
    EXPECT_TRUE(dz::call(dz::Value(second), {dz::Value(1)}).isNull());
    EXPECT_EQ(text(dz::call(dz::Value(second), {dz::Value(1), dz::Value(2), dz::Value(3)})), "2");

    dz::Function* other = dz::makeClosure([](std::span<const dz::Value> args) { return dz::arg(args, 1); });
    EXPECT_TRUE(dz::valuesEqual(dz::Value(second), dz::Value(second)));
    // A separate closure with identical code is still not equal.
    EXPECT_FALSE(dz::valuesEqual(dz::Value(second), dz::Value(other)));
}

} // namespace
