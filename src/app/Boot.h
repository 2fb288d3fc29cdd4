#pragma once

namespace app {

// Registers every class, runs the early start-up steps, then every class's static initialisation.
void bootAll();

} // namespace app
