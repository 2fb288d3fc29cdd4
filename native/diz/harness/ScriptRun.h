#pragma once
#include "window/Run.h"
#include <string>

// A run driven by a harness script on the virtual clock, with no window. Every poll that falls due
// while the script waits runs at its own virtual time. The script's end, a malformed line or a quit
// signal sends the quit record and ends the run, whether or not the program closes; a line that is
// malformed or cannot be read also makes the exit status a failure.
namespace diz::harness {

void runScript(window::Run& run, const std::string& path);

} // namespace diz::harness
