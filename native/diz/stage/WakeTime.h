#pragma once

// Wake-up times handed over by the program: seconds from now, possibly 0 or less, NaN or huge.
namespace diz::stage {

// Polls never come closer together than this, so interval-0 timers and overdue frames cannot spin.
constexpr double minimumWakeDelay = 0.001;

// The delay the loop honours: at least minimumWakeDelay (also for NaN and negative times); infinite
// times stay infinite.
double wakeDelay(double seconds);

// A wait until `deadline` as whole milliseconds for a system call: rounded up, 0 when already due,
// never above `capMilliseconds` (infinite and huge deadlines included).
int waitMilliseconds(double deadline, double now, int capMilliseconds);

} // namespace diz::stage
