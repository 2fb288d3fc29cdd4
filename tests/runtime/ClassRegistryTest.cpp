/*
 * Checks the class registry on the sample classes that SetUp registers before each test. It covers
 * lookup by exact dotted name and membership through base classes and interfaces. It also covers
 * creation, either empty or from argument lists that are converted and padded, and class-level
 * fields read and written by name.
 */
#include "SampleClasses.h"
#include "TestText.h"
#include "dizrt/Registry.h"
#include <gtest/gtest.h>
#include <vector>

using namespace sample;

namespace {

class ClassRegistry : public testing::Test {
protected:
    void SetUp() override { registerSamples(); }

    static Signal* createSignal(std::vector<dz::Value> args) {
        return static_cast<Signal*>(dz::createInstance(&Signal::info, args));
    }
};

TEST_F(ClassRegistry, FindsClassesByExactDottedName) {
    EXPECT_EQ(dz::findClass("test.Signal"), &Signal::info);
    EXPECT_EQ(dz::findClass("test.signal"), nullptr);
    EXPECT_EQ(dz::findClass("Signal"), nullptr);

    // Static, because the registry keeps the addresses it is given. Registering a second record
    // under the same name makes lookups answer the later one.
    static const dz::ClassInfo first{"test.Twice", nullptr, {}, nullptr, nullptr, nullptr, nullptr, {}};
    static const dz::ClassInfo second{"test.Twice", nullptr, {}, nullptr, nullptr, nullptr, nullptr, {}};
    dz::registerClass(&first);
    dz::registerClass(&second);
    EXPECT_EQ(dz::findClass("test.Twice"), &second);
}

TEST_F(ClassRegistry, MembershipCoversDerivedClassesAndInterfaces) {
    auto* pointer = new PointerSignal("click", 1);
    auto* relay = new Relay(nullptr);
    EXPECT_TRUE(dz::isInstanceOf(pointer, &Signal::info));
    // A base instance is not a member of its derived class, and PointerSignal does not count under
    // sourceInfo, which Relay does.
    EXPECT_FALSE(dz::isInstanceOf(new Signal("a", {}), &PointerSignal::info));
    EXPECT_TRUE(dz::isInstanceOf(relay, &sourceInfo));
    EXPECT_FALSE(dz::isInstanceOf(pointer, &sourceInfo));
    EXPECT_FALSE(dz::isInstanceOf(nullptr, &Signal::info));
}

TEST_F(ClassRegistry, AnEmptyInstanceHasEveryFieldZeroButSeesClassLevelValues) {
    auto* empty = static_cast<Signal*>(dz::createEmptyInstance(&Signal::info));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->detail, 0);
    EXPECT_TRUE(empty->_type.isNull());
    EXPECT_EQ(empty->alpha, 0.0);
    EXPECT_FALSE(empty->flag);
    EXPECT_EQ(empty->_target, nullptr);
    EXPECT_EQ(text(empty->getFieldByName("ENTER_FRAME")), "enterFrame");
}

TEST_F(ClassRegistry, CreationWithArgumentsConvertsPadsWithNullAndIgnoresExtras) {
    // 12 becomes the string "12", and 2.9 becomes the integer 2.
    Signal* converted = createSignal({dz::Value(12), dz::Value(2.9)});
    EXPECT_EQ(converted->_type, std::string_view("12"));
    EXPECT_EQ(converted->detail, 2);

    // A missing argument and an explicit null both leave detail at 7, and a third argument is
    // ignored.
    EXPECT_EQ(createSignal({dz::Value("a")})->detail, 7);
    EXPECT_EQ(createSignal({dz::Value("a"), dz::Value()})->detail, 7);
    EXPECT_TRUE(createSignal({})->_type.isNull());
    EXPECT_EQ(createSignal({dz::Value("a"), dz::Value(3), dz::Value("extra")})->detail, 3);

    std::vector<dz::Value> pointerArgs{dz::Value("t"), dz::Value("2.5")};
    auto* pointer = dynamic_cast<PointerSignal*>(dz::createInstance(&PointerSignal::info, pointerArgs));
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->x, 2.5);

    std::vector<dz::Value> wrongTarget{dz::Value(converted)};
    // A Signal given where Relay expects its target leaves dizTarget null.
    EXPECT_EQ(static_cast<Relay*>(dz::createInstance(&Relay::info, wrongTarget))->dizTarget, nullptr);
}

TEST_F(ClassRegistry, ClassRecordsAnswerByNameThroughAnEmptyInstance) {
    EXPECT_EQ(text(dz::getClassField(&Signal::info, "ENTER_FRAME")), "enterFrame");
    // Class fields are read through an empty instance, so an instance field answers its zero.
    EXPECT_EQ(text(dz::getClassField(&Signal::info, "detail")), "0");
    // 3.7 is stored in the static LIMIT as 3 and is seen from a PointerSignal too. LIMIT is set
    // back to 10 afterwards because the static outlives this test.
    dz::setClassField(&Signal::info, "LIMIT", dz::Value(3.7));
    EXPECT_EQ(Signal::LIMIT, 3);
    EXPECT_EQ(text((new PointerSignal("a", 0))->getFieldByName("LIMIT")), "3");
    Signal::LIMIT = 10;
    EXPECT_EQ(thrownBy([] { dz::setClassField(&Signal::info, "nothing", dz::Value(1)); }),
              "Invalid field:nothing");
}

TEST_F(ClassRegistry, AnInterfaceReadsNullIgnoresWritesAndCannotBeCreated) {
    EXPECT_TRUE(dz::getClassField(&sourceInfo, "anything").isNull());
    EXPECT_EQ(text(dz::setClassField(&sourceInfo, "anything", dz::Value(1))), "1");
    EXPECT_EQ(dz::createEmptyInstance(&sourceInfo), nullptr);
    EXPECT_EQ(dz::createInstance(&sourceInfo, {}), nullptr);
}

} // namespace
