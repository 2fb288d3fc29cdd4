#pragma once

// A failure of the harness's own input or output (a script line that is malformed or cannot be read, a
// trace that cannot be opened or written) must show in the exit status, although the program's main
// returns 0 whatever happens to the run (its guard prints its own error line and still ends with 0).
namespace diz::harness {

constexpr int harnessFailureStatus = 2;

// From the first failure on, the process ends with harnessFailureStatus instead of what main returns.
void recordHarnessFailure();

} // namespace diz::harness
