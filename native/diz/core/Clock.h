#pragma once

// The one engine clock of the native library, in seconds. It is monotonic and starts near 0 when
// the library loads. In a scripted run it is virtual: it stands still until the script advances it.
namespace diz::core {

double clockSeconds();
long long clockMilliseconds();

bool clockIsVirtual();
// Switches to the virtual clock, which then starts at 0.
void useVirtualClock();
void advanceVirtualClock(double seconds);

} // namespace diz::core
