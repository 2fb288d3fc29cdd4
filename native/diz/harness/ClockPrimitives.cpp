// Clock primitives for tests, outside the engine's own interface (hence no "diz_" prefix):
//   "harness_use_virtual_clock" ()        switches the engine clock to the virtual one, starting at 0
//   "harness_advance_clock" (seconds)     moves the virtual clock on
#include "core/Clock.h"
#include "core/Primitives.h"

namespace {

dz_value useVirtualClock() {
    diz::core::useVirtualClock();
    return dz_null();
}

dz_value advanceClock(dz_value seconds) {
    diz::core::advanceVirtualClock(dz_to_float(seconds));
    return dz_null();
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(harnessClock, prim<&useVirtualClock>("harness_use_virtual_clock"),
                    prim<&advanceClock>("harness_advance_clock"))
