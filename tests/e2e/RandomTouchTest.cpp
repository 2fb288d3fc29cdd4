#include "SoakRun.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// SEED and STEPS replay a run or make a long one; by default a short run with a fixed seed.
long long setting(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoll(text, nullptr, 10) : fallback;
}

TEST(RandomTouches, EveryStepKeepsScorePiecesSoundsAndIconsConsistent) {
    const auto seed = static_cast<uint64_t>(setting("SEED", 20261214));
    const auto steps = static_cast<int>(setting("STEPS", 300));
    soak::SoakRun run(seed);
    soak::Outcome outcome = run.run(steps);
    if (outcome.faults.empty()) return;
    std::ostringstream report;
    report << "SEED=" << seed << " STEPS=" << outcome.step << " fails at step " << outcome.step << ":\n";
    for (const std::string& fault : outcome.faults)
        report << "  " << fault << "\n";
    report << "last script lines:\n";
    for (const std::string& line : outcome.lastLines)
        report << "  " << line << "\n";
    ADD_FAILURE() << report.str();
}

} // namespace
