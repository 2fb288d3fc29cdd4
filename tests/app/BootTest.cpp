/*
 * Checks start-up from outside: each listed class is found by its dotted name, the boot order puts
 * every base before its derived classes, the loader first and the application entry last, and the
 * entry's main field reads as an object but rejects a write by name.
 */
#include "app/Boot.h"
#include "app/ApplicationMain.h"
#include "dizrt/Registry.h"
#include "support/ThrownText.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Start-up has run (the test program's main boots like the program does).
TEST(Boot, EveryClassIsKnownByItsDottedName) {
    const char* names[] = {
        "ApplicationMain",
        "diz.Lib",
        "diz.Loader",
        "diz.Timer",
        "diz.display.Stage",
        "diz.display.ManagedStage",
        "diz.display.StageAlign",
        "diz.display.StageDisplayState",
        "diz.display.StageQuality",
        "diz.display.StageScaleMode",
        "diz.display.TouchInfo",
        "diz.ui.Multitouch",
        "diz.ui.MultitouchInputMode",
        "diz.webos.WebOS",
    };
    for (const char* name : names)
        EXPECT_NE(dz::findClass(name), nullptr) << name;
}

// Each class initialises after its base and the loader before every class that binds primitives.
TEST(Boot, ClassesInitialiseAfterTheirBases) {
    // bootOrder lists class infos in the order they initialised; position maps a dotted name to
    // its index, or -1 when it is absent.
    auto order = app::bootOrder();
    auto position = [&](std::string_view name) {
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i]->dottedName == name) return static_cast<int>(i);
        return -1;
    };
    // Index 0: the loader boots before every other class.
    EXPECT_EQ(position("diz.Loader"), 0);
    for (const dz::ClassInfo* info : order) {
        if (!info->base) continue;
        EXPECT_LT(position(info->base->dottedName), position(info->dottedName)) << info->dottedName;
    }
    EXPECT_LT(position("diz.display.DisplayObject"), position("diz.Timer"));
    EXPECT_LT(position("diz.display.DisplayObject"), position("diz.Lib"));
    // The application entry boots last, after everything it uses.
    EXPECT_EQ(position("ApplicationMain"), static_cast<int>(order.size()) - 1);
}

TEST(Boot, TheApplicationEntryHasNothingWritable) {
    const dz::ClassInfo* entry = dz::findClass("ApplicationMain");
    EXPECT_TRUE(dz::getClassField(entry, "main").isObject());
    // Writing by name throws with this text, while reading the same field above succeeds.
    EXPECT_EQ(support::thrownBy([&] { dz::setClassField(entry, "main", dz::Value(1)); }),
              "Invalid field:main");
}

} // namespace
