#pragma once

// SIGINT and SIGTERM during a run: the handlers only set a flag and wake a waiting loop; the loop
// then sends the quit record.
namespace diz::window {

void installQuitSignals();
void restoreQuitSignals();
bool quitSignalled();
// Sleeps up to `milliseconds`, or until a quit signal arrives.
void waitForQuitSignal(int milliseconds);

} // namespace diz::window
