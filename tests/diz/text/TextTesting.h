/*
 * Helpers shared by the text tests. text prints a value as "<null>" when it is null, so
 * comparisons stay readable. The aliases bring in the thrown-message and slot recording helpers.
 */
#pragma once
#include "dizrt/Array.h"
#include "dizrt/Collector.h"
#include "dizrt/Function.h"
#include "dizrt/Thrown.h"
#include "support/SlotRecorder.h"
#include "support/ThrownText.h"
#include <gtest/gtest.h>
#include <string>

namespace text_testing {

inline std::string text(const dz::Value& v) {
    return v.isNull() ? std::string("<null>") : std::string(dz::toText(v).view());
}

using support::thrownBy;

using SlotSpy = support::SlotRecorder;
using support::answering;

} // namespace text_testing
