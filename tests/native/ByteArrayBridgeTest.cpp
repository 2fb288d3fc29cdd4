#include "dizrt/Function.h"
#include "dizrt/Library.h"
#include "support/Collection.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using support::collectionsUntilReclaimed;
using support::isAlive;
using support::onRegisteredThread;

namespace {

dz::Function* callback() {
    return dz::makeClosure([](std::span<const dz::Value>) { return dz::Value(); });
}

// Hands four fresh callbacks to the bridge and checks that they outlive a callback nobody keeps.
bool bridgeKeepsItsCallbacks() {
    dz::Value init(dz::loadPrimitive("./diz", "diz_byte_array_init", 4));
    std::vector<std::unique_ptr<dz::WeakSlot>> kept;
    std::unique_ptr<dz::WeakSlot> dropped;
    onRegisteredThread([&] {
        dz::Function* four[] = {callback(), callback(), callback(), callback()};
        for (dz::Function* f : four)
            kept.push_back(std::make_unique<dz::WeakSlot>(f));
        dz::call(init, {dz::Value(four[0]), dz::Value(four[1]), dz::Value(four[2]), dz::Value(four[3])});
        dropped = std::make_unique<dz::WeakSlot>(callback());
    });
    if (collectionsUntilReclaimed(*dropped) < 0) return false;
    for (const auto& slot : kept)
        if (!isAlive(*slot)) return false;
    return true;
}

TEST(ByteArrayBridge, BindsOnlyWithFourArguments) {
    EXPECT_NE(dz::loadPrimitive("./diz", "diz_byte_array_init", 4), nullptr);
    EXPECT_EQ(dz::loadPrimitive("./diz", "diz_byte_array_init", 3), nullptr);
}

// The bridge keeps whatever it was given for the rest of the run, so the check runs in a child
// process and leaves this program's bridge alone.
TEST(ByteArrayBridgeDeathTest, KeepsItsFourCallbacksAliveInRoots) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(bridgeKeepsItsCallbacks() ? 0 : 1), testing::ExitedWithCode(0), "");
}

} // namespace
