// Primitives for tests that drive a stage without a window, as the loop would (no "diz_" prefix: the
// program never binds them):
//   "harness_send_record" (stage, record)   calls the stage's handler with the record, then sends what
//                                           that call queued; answers the record's "result"
//   "harness_next_wake" (stage)             the wake-up time the program last handed over, or null
//   "harness_advance_clock" (seconds)       switches to the virtual clock (first use) and advances it;
//                                           answers the clock
//   "harness_mouse" (stage, action, x, y)   a left-button mouse event (action 0 down, 1 move, 2 up)
//                                           through the same conversion as the window's mouse
//   "harness_input" (stage, line)           a script's touch, mouse or key line, sent as a script sends
//                                           it; false for a malformed line or one of another kind
#include "core/Clock.h"
#include "core/Primitives.h"
#include "core/Values.h"
#include "harness/ScriptInput.h"
#include "input/PointerInput.h"
#include "stage/StageHost.h"

namespace {

using diz::stage::StageHost;

dz_value sendRecord(dz_value stage, dz_value record) {
    StageHost* host = StageHost::of(stage);
    if (!host) return dz_null();
    int32_t result = host->deliverRecord(record);
    host->deliverQueued();
    return dz_int(result);
}

dz_value nextWake(dz_value stage) {
    StageHost* host = StageHost::of(stage);
    return host && host->wakeSet() ? dz_float(host->lastWake()) : dz_null();
}

dz_value advanceClock(dz_value seconds) {
    if (!diz::core::clockIsVirtual()) diz::core::useVirtualClock();
    diz::core::advanceVirtualClock(dz_to_float(seconds));
    return dz_float(diz::core::clockSeconds());
}

dz_value mouse(dz_value stage, dz_value action, dz_value x, dz_value y) {
    StageHost* host = StageHost::of(stage);
    int32_t a = dz_to_int(action);
    if (!host || a < 0 || a > 2) return dz_null();
    diz::input::sendMouse(*host, static_cast<diz::input::PointerAction>(a), dz_to_float(x), dz_to_float(y));
    host->deliverQueued();
    return dz_null();
}

dz_value input(dz_value stage, dz_value line) {
    StageHost* host = StageHost::of(stage);
    std::optional<diz::harness::ScriptCommand> command =
        diz::harness::parseScriptLine(diz::native::text(line));
    if (!host || !command || !diz::harness::sendScriptInput(*host, *command)) return dz_bool(false);
    host->deliverQueued();
    return dz_bool(true);
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(harnessStage, prim<&sendRecord>("harness_send_record"),
                    prim<&nextWake>("harness_next_wake"), prim<&advanceClock>("harness_advance_clock"),
                    prim<&mouse>("harness_mouse"), prim<&input>("harness_input"))
