#pragma once

// The one engine clock of the native library, in seconds. It is monotonic and starts near 0 when
// the library loads. In a scripted run it is virtual: it stands still until the script advances it.
namespace diz::core {

double clockSeconds();
long long clockMilliseconds();

// The clock time at which a wait of `seconds` from now is over, two units in the last place past the
// sum: the program's due times go from milliseconds to seconds and back, and that rounding must not
// leave a poll at this time a hair short of what the program meant to fall due then.
double clockAfter(double seconds);

bool clockIsVirtual();
// Switches to the virtual clock, which then starts at 0.
void useVirtualClock();
void advanceVirtualClock(double seconds);
// Sets the virtual clock to `time` exactly when that is later; a deadline is reached as it was given.
void advanceVirtualClockTo(double time);

} // namespace diz::core
