#pragma once
#include "dizrt/Array.h"
#include "dizrt/Function.h"
#include "dizrt/Thrown.h"
#include "support/SlotRecorder.h"
#include "support/ThrownText.h"
#include <gtest/gtest.h>
#include <string>

namespace drawing_testing {

using support::text;
using support::thrownBy;

// Records the calls of one primitive slot and answers each with a fixed value.
struct Recorder : support::SlotRecorder {
    explicit Recorder(dz::Value& slot, dz::Value answer = dz::Value())
        : SlotRecorder(slot, support::answering(answer)) {}
};

} // namespace drawing_testing
