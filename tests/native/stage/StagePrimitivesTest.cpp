/*
 * Calls the stage primitives directly on harness-made stages, with no main frame and no script.
 * The tests cover settings that read back and ignore out-of-range indexes, and touch support on
 * ordinary against managed stages. They also cover a record sent to a handler and its result, the
 * kept wake time, the virtual clock, mouse conversion and managed stages pumping records. Handlers
 * are closures built with dz::makeClosure that note what reaches them, or write a result field
 * into the record.
 */
#include "core/Clock.h"
#include "native/NativeTesting.h"
#include "support/ThrownText.h"

namespace {

using native_testing::call;

// A null record value gives 0; otherwise the record's type field is read.
int typeOf(const dz::Value& record) {
    return record.object() ? dz::toInt(record.object()->getFieldByName("type")) : 0;
}

dz::Value harnessStage() {
    return call("harness_create_stage", {0, 0});
}

// A handler that counts its calls and answers every record with `result`.
dz::Value countingHandler(int* calls, int result = 0) {
    return dz::Value(dz::makeClosure([calls, result](std::span<const dz::Value> args) {
        ++*calls;
        auto* record = dynamic_cast<dz::Record*>(dz::arg(args, 0).object());
        // A result of 0 leaves the record's result field unset.
        if (result) record->set("result", result);
        return dz::Value();
    }));
}

TEST(StagePrimitives, SettingsReadBackAndRefuseIndexesTheirEnumerationLacks) {
    struct Case {
        const char *getter, *setter;
        int initial, valid, invalid;
    };
    dz::Value stage = harnessStage();
    // Each case sets a valid index and then an invalid one that must be ignored, so the getter
    // still reads the valid value; on a null stage every getter returns null.
    for (Case c : {Case{"diz_stage_get_align", "diz_stage_set_align", 0, 7, 8},
                   Case{"diz_stage_get_scale_mode", "diz_stage_set_scale_mode", 0, 1, 4},
                   Case{"diz_stage_get_quality", "diz_stage_set_quality", 2, 3, -1},
                   Case{"diz_stage_get_display_state", "diz_stage_set_display_state", 0, 2, 3}}) {
        EXPECT_EQ(dz::toInt(call(c.getter, {stage})), c.initial) << c.getter;
        call(c.setter, {stage, c.valid});
        call(c.setter, {stage, c.invalid});
        EXPECT_EQ(dz::toInt(call(c.getter, {stage})), c.valid) << c.getter;
        EXPECT_TRUE(call(c.getter, {dz::Value()}).isNull()) << c.getter;
    }
    EXPECT_EQ(dz::toInt(call("diz_stage_get_stage_width", {stage})), 1024);
    EXPECT_EQ(dz::toInt(call("diz_stage_get_stage_height", {stage})), 768);
    // A harness stage reports 1024 by 768, a DPI scale of 1 and no OpenGL.
    EXPECT_EQ(dz::toFloat(call("diz_stage_get_dpi_scale", {stage})), 1.0);
    EXPECT_FALSE(dz::toBool(call("diz_stage_is_opengl", {stage})));
}

TEST(StagePrimitives, TouchInputIsOfferedOnStagesButNotOnManagedOnesOrNone) {
    dz::Value stage = harnessStage();
    dz::Value managed = call("diz_managed_stage_create", {320, 480});
    EXPECT_EQ(dz::toInt(call("diz_stage_get_stage_height", {managed})), 480);
    EXPECT_TRUE(dz::toBool(call("diz_stage_get_multitouch_supported", {stage})));
    EXPECT_FALSE(dz::toBool(call("diz_stage_get_multitouch_supported", {managed})));
    EXPECT_FALSE(dz::toBool(call("diz_stage_get_multitouch_supported", {dz::Value()})));
    // Activation is asked for on all three, but only the ordinary stage keeps it; the managed
    // stage and null stay false.
    for (const dz::Value& s : {stage, managed, dz::Value()})
        call("diz_stage_set_multitouch_active", {s, true});
    EXPECT_TRUE(dz::toBool(call("diz_stage_get_multitouch_active", {stage})));
    EXPECT_FALSE(dz::toBool(call("diz_stage_get_multitouch_active", {managed})));
    EXPECT_FALSE(dz::toBool(call("diz_stage_get_multitouch_active", {dz::Value()})));
    call("diz_stage_set_multitouch_active", {stage, false});
    EXPECT_FALSE(dz::toBool(call("diz_stage_get_multitouch_active", {stage})));
}

TEST(StagePrimitives, ASentRecordReachesTheHandlerAndAnswersItsResult) {
    dz::Value stage = harnessStage();
    int calls = 0;
    call("diz_set_stage_handler", {stage, countingHandler(&calls, 1), 0, 0});
    // The handler writes result 1 into the record, and harness_send_record returns that result.
    auto* record = new dz::Record();
    record->set("type", 1);
    EXPECT_EQ(dz::toInt(call("harness_send_record", {stage, dz::Value(record)})), 1);
    EXPECT_EQ(calls, 1);
    // A focus change is reported once the present call is over.
    call("diz_stage_set_focus", {stage, stage, dz::Value()});
    EXPECT_EQ(calls, 1);
    // This send delivers the pending focus record as well as its own, so the handler runs twice.
    call("harness_send_record", {stage, dz::Value(new dz::Record())});
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(dz::toInt(call("diz_stage_get_focus_id", {stage})),
              dz::toInt(call("diz_display_object_get_id", {stage})));
}

TEST(StagePrimitives, TheLastWakeTimeIsKeptAsHandedOver) {
    dz::Value stage = harnessStage();
    // Before any diz_stage_set_next_wake the harness reports null; afterwards each wake, negative
    // or huge, comes back unchanged.
    EXPECT_TRUE(call("harness_next_wake", {stage}).isNull());
    for (double wake : {-0.5, 0.0283, 315000000.0}) {
        call("diz_stage_set_next_wake", {stage, wake});
        EXPECT_EQ(dz::toFloat(call("harness_next_wake", {stage})), wake);
    }
}

TEST(StagePrimitives, TheVirtualClockAdvancesOnlyWhenTold) {
    // Advancing by 0 reads the current virtual time without moving it; after this the clock
    // reports virtual, and time stamps move only by the amounts advanced.
    double start = dz::toFloat(call("harness_advance_clock", {0}));
    EXPECT_TRUE(diz::core::clockIsVirtual());
    EXPECT_EQ(dz::toFloat(call("diz_time_stamp", {})), start);
    EXPECT_EQ(dz::toFloat(call("harness_advance_clock", {0.25})), start + 0.25);
    EXPECT_EQ(dz::toFloat(call("diz_time_stamp", {})), start + 0.25);
}

TEST(StagePrimitives, HarnessMouseGoesThroughTheInputModeConversion) {
    dz::Value stage = harnessStage();
    std::vector<int> types;
    call("diz_set_stage_handler",
         {stage, dz::Value(dz::makeClosure([&types](std::span<const dz::Value> args) {
              types.push_back(typeOf(dz::arg(args, 0)));
              return dz::Value();
          })),
          0, 0});
    // While multitouch is off, the call with 0 gives 5. After it is turned on, 2 gives 7, then 0,
    // 1 and 2 give 15, 16 and 17.
    call("harness_mouse", {stage, 0, 5, 5});
    call("diz_stage_set_multitouch_active", {stage, true});
    call("harness_mouse", {stage, 2, 5, 5});
    call("harness_mouse", {stage, 0, 5, 5});
    call("harness_mouse", {stage, 1, 6, 5});
    call("harness_mouse", {stage, 2, 6, 5});
    EXPECT_EQ(types, (std::vector<int>{5, 7, 15, 16, 17}));
}

TEST(StagePrimitives, AManagedStagePassesRecordsAndThrownValuesStraightThrough) {
    dz::Value stage = call("diz_managed_stage_create", {0, 0});
    call("diz_set_stage_handler", {stage, dz::Value(dz::makeClosure([](std::span<const dz::Value> args) {
                                       // Throwing on the quit record checks that pump_event lets
                                       // the thrown value out unchanged.
                                       if (typeOf(dz::arg(args, 0)) == 10) dz::throwString("quit!");
                                       return dz::Value();
                                   })),
                                   0, 0});
    auto* quit = new dz::Record();
    quit->set("type", 10);
    EXPECT_EQ(support::thrownBy([&] {
                  call("diz_managed_stage_pump_event", {stage, dz::Value(quit)});
              }),
              "quit!");
    EXPECT_EQ(support::thrownBy([&] {
                  // A null record gives type 0, which the handler does not throw on, so "nothing"
                  // comes from pumping the null record itself.
                  call("diz_managed_stage_pump_event", {stage, dz::Value()});
              }),
              "nothing");
}

} // namespace
