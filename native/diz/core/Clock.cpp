/*
 * Keeps one clock in seconds. By default it is the steady clock measured from library load; after
 * useVirtualClock it is a counter that useVirtualClock resets to 0 and only the advance calls move
 * forward. The millisecond and deadline helpers both read through clockSeconds, so they follow
 * whichever clock is in use.
 */
#include "core/Clock.h"
#include <chrono>
#include <cmath>
#include <limits>

namespace diz::core {

namespace {

using Steady = std::chrono::steady_clock;

const Steady::time_point& libraryStart() {
    static const Steady::time_point start = Steady::now();
    return start;
}

// Taken when the library loads, so the clock starts near 0 then.
const Steady::time_point& startAtLoad = libraryStart();

bool isVirtual = false;
double virtualSeconds = 0;

} // namespace

double clockSeconds() {
    if (isVirtual) return virtualSeconds;
    return std::chrono::duration<double>(Steady::now() - libraryStart()).count();
}

long long clockMilliseconds() { return static_cast<long long>(std::floor(clockSeconds() * 1000.0)); }

double clockAfter(double seconds) {
    double sum = clockSeconds() + seconds;
    constexpr double up = std::numeric_limits<double>::infinity();
    // Two steps toward infinity: a sum of 1.5 becomes the second double above 1.5.
    return std::nextafter(std::nextafter(sum, up), up);
}

bool clockIsVirtual() { return isVirtual; }

void useVirtualClock() {
    isVirtual = true;
    virtualSeconds = 0;
}

void advanceVirtualClock(double seconds) {
    // Non-finite and non-positive steps are ignored, so the clock never goes back.
    if (std::isfinite(seconds) && seconds > 0) virtualSeconds += seconds;
}

void advanceVirtualClockTo(double time) {
    if (std::isfinite(time) && time > virtualSeconds) virtualSeconds = time;
}

} // namespace diz::core
