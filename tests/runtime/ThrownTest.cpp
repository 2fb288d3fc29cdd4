/*
 * Checks that throwValue carries the very object thrown and that thrown strings and null print as
 * their text. It also checks that an exception saved through an exception_ptr rethrows with its
 * value intact more than once.
 */
#include "SampleClasses.h"
#include "TestText.h"
#include <exception>
#include <gtest/gtest.h>

namespace {

TEST(Thrown, TheCaughtValueIsTheVeryValueThrown) {
    auto* error = new sample::Relay(nullptr);
    try {
        dz::throwValue(dz::Value(error));
    } catch (const dz::Thrown& thrown) {
        EXPECT_EQ(thrown.value().object(), error);
    }
    EXPECT_EQ(thrownBy([] { dz::throwString("Adding to self"); }), "Adding to self");
    EXPECT_EQ(thrownBy([] { dz::throwValue(dz::Value()); }), "null");
}

TEST(Thrown, ValueSurvivesRethrowThroughAnExceptionPointer) {
    std::exception_ptr saved;
    try {
        dz::throwString("kept");
    } catch (...) {
        saved = std::current_exception();
    }
    EXPECT_EQ(thrownBy([&] { std::rethrow_exception(saved); }), "kept");
    EXPECT_EQ(thrownBy([&] { std::rethrow_exception(saved); }), "kept");
}

} // namespace
