#include "harness/HarnessFailure.h"
#include <cstdio>
#include <cstdlib>

namespace diz::harness {

namespace {

// What main returns cannot be changed, so the process ends here, in an exit handler registered at the
// first failure. It runs before the handlers registered earlier (static destructors among them), which
// are skipped: by then the run is over and shut down. The standard streams are flushed first, so the
// program's own error line is not lost.
void exitWithFailureStatus() {
    std::fflush(nullptr);
    std::_Exit(harnessFailureStatus);
}

} // namespace

void recordHarnessFailure() {
    static const bool registered = std::atexit(&exitWithFailureStatus) == 0;
    (void)registered;
}

} // namespace diz::harness
