// Clock primitives for tests, outside the engine's own interface (hence no "diz_" prefix):
//   "harness_use_virtual_clock" ()        switches the engine clock to the virtual one, starting at 0
// (It is advanced through "harness_advance_clock", beside the other stage-driving primitives.)
#include "core/Clock.h"
#include "core/Primitives.h"

namespace {

dz_value useVirtualClock() {
    diz::core::useVirtualClock();
    return dz_null();
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(harnessClock, prim<&useVirtualClock>("harness_use_virtual_clock"))
