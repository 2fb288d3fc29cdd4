#include "stage/WakeTime.h"
#include <cmath>

namespace diz::stage {

double wakeDelay(double seconds) {
    return seconds > minimumWakeDelay ? seconds : minimumWakeDelay;
}

int waitMilliseconds(double deadline, double now, int capMilliseconds) {
    double milliseconds = std::ceil((deadline - now) * 1000.0);
    if (!(milliseconds > 0)) return 0;
    if (milliseconds >= capMilliseconds) return capMilliseconds;
    return static_cast<int>(milliseconds);
}

} // namespace diz::stage
