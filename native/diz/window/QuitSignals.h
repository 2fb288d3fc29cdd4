#pragma once

// SIGINT, SIGTERM and SIGHUP (a closed terminal) during a run: the handlers only set a flag and wake a
// waiting loop; the loop then sends the quit record. SIGPIPE is ignored meanwhile, so a write to a
// pipe whose reader has gone is a failed write, not the end of the process.
namespace diz::window {

void installQuitSignals();
void restoreQuitSignals();
bool quitSignalled();
// Sleeps up to `milliseconds`, or until a quit signal arrives.
void waitForQuitSignal(int milliseconds);

} // namespace diz::window
