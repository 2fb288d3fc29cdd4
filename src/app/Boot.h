#pragma once
#include "dizrt/Object.h"

namespace app {

// The classes in the order their static initialisations run; registration runs in the reverse order.
std::span<const dz::ClassInfo* const> bootOrder();

// Registers every class, runs the early start-up steps, then every class's static initialisation.
void bootAll();

} // namespace app
