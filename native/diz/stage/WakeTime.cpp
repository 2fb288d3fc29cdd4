#include "stage/WakeTime.h"
#include <cmath>

namespace diz::stage {

double wakeDelay(double seconds) {
    return seconds > minimumWakeDelay ? seconds : minimumWakeDelay;
}

int waitMilliseconds(double deadline, double now, int capMilliseconds) {
    // Rounded up, so the loop does not wake just before the deadline; the allowance keeps rounding
    // noise in the subtraction from adding a whole millisecond.
    double milliseconds = std::ceil((deadline - now) * 1000.0 - 1e-6);
    if (!(milliseconds > 0)) return 0;
    if (milliseconds >= capMilliseconds) return capMilliseconds;
    return static_cast<int>(milliseconds);
}

} // namespace diz::stage
