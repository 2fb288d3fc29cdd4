/*
 * Checks markReferences and markClassReferences, which pass each reference held by an object or a
 * class to a callback along with a context pointer. The helpers collect the passed values into a
 * vector in order. The expected results show that non-null object references and made strings are
 * reported, while constant strings and plain values are not.
 */
#include "SampleClasses.h"
#include "dizrt/Function.h"
#include <gtest/gtest.h>
#include <vector>

using namespace sample;

namespace {

// The context is the vector, cast back inside the captureless callback.
std::vector<dz::Value> reported(dz::Object* object) {
    std::vector<dz::Value> values;
    dz::markReferences(
        object,
        [](const dz::Value& v, void* context) {
            static_cast<std::vector<dz::Value>*>(context)->push_back(v);
        },
        &values);
    return values;
}

std::vector<dz::Value> reportedClassLevel(const dz::ClassInfo* info) {
    std::vector<dz::Value> values;
    dz::markClassReferences(
        info,
        [](const dz::Value& v, void* context) {
            static_cast<std::vector<dz::Value>*>(context)->push_back(v);
        },
        &values);
    return values;
}

TEST(MarkReferences, ReportsEachNonNullReferenceFieldAndNothingElse) {
    registerSamples();
    auto* pointer = new PointerSignal("click", 2);
    auto* target = new Relay(nullptr);
    dz::Function* handler = dz::makeClosure([](std::span<const dz::Value>) { return dz::Value(); });
    pointer->type = dz::String::constant("constant");
    pointer->target = target;
    pointer->_type = dz::String("made");
    pointer->onFire = handler;

    // type holds a constant string and is skipped; target, the made _type string and the handler
    // follow in that order.
    std::vector<dz::Value> values = reported(pointer);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].object(), target);
    EXPECT_EQ(values[1].string(), std::string_view("made"));
    EXPECT_EQ(values[2].object(), handler);

    auto* relay = new Relay(target);
    // A Value field holding an integer is not a reference, so it is not reported.
    relay->dizEventMap = dz::Value(5);
    ASSERT_EQ(reported(relay).size(), 1u);
    EXPECT_EQ(reported(relay)[0].object(), target);
}

TEST(MarkReferences, ClassLevelReporterSkipsConstantStrings) {
    registerSamples();
    EXPECT_TRUE(reportedClassLevel(&Signal::info).empty());
    dz::String saved = Signal::ENTER_FRAME;
    // Replacing the constant with a made string makes the class report one value. The saved
    // constant is put back for later tests.
    Signal::ENTER_FRAME = dz::String("made");
    EXPECT_EQ(reportedClassLevel(&Signal::info).size(), 1u);
    Signal::ENTER_FRAME = saved;
}

} // namespace
