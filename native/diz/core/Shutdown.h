#pragma once

// Areas that hold system resources (sounds, transfers) register a hook here; the main frame runs
// them once, in reverse order of registration, before the window and SDL are shut down.
namespace diz::core {

void addShutdownHook(void (*hook)());
void runShutdownHooks();

} // namespace diz::core
