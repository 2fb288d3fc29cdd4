#pragma once
#include "dizrt/Object.h"

namespace diz::display {

// The record the native library hands the stage for each event. Its fields are read by name: a
// missing field reads null, and numbers go through the runtime's conversions, so a NaN, infinite or
// out-of-range number reads as 0.
struct NativeStageEvent {
    static dz::Value field(dz::Object* record, std::string_view name) {
        return record ? record->getFieldByName(name) : dz::Value();
    }
    static int32_t intField(dz::Object* record, std::string_view name) {
        return dz::toInt(field(record, name));
    }
    static double floatField(dz::Object* record, std::string_view name) {
        return dz::toFloat(field(record, name));
    }
    // The answer to the native library, which reads it once the handler returns.
    static void setResult(dz::Object* record, int32_t result) {
        if (record) record->setFieldByName("result", dz::Value(result));
    }
};

} // namespace diz::display
