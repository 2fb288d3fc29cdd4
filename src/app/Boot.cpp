#include "app/Boot.h"
#include "diz/Loader.h"
#include "dizrt/Registry.h"
#include <iterator>

namespace app {

namespace {

// Classes in the order their static initialisations run: each after its base, the loader before
// every class that binds primitives. Registration runs in the reverse order.
const dz::ClassInfo* const bootOrder[] = {
    &diz::Loader::info,
};

} // namespace

void bootAll() {
    for (auto it = std::rbegin(bootOrder); it != std::rend(bootOrder); ++it) dz::registerClass(*it);
    dz::bootRegisteredClasses();
}

} // namespace app
