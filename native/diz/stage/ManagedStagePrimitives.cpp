// A stage without a window, for a host program that runs its own loop and pumps records in.
#include "core/Primitives.h"
#include "nodes/NodeHandle.h"
#include "stage/StageHost.h"

namespace {

using diz::stage::StageHost;

dz_value create(dz_value width, dz_value height) {
    auto* node = new diz::nodes::StageNode(dz_to_int(width), dz_to_int(height));
    dz_value handle = diz::nodes::makeNodeHandle(node);
    StageHost::of(*node).managed = true;
    return handle;
}

// The record reaches the handler at once; a value the handler throws reaches the host's call.
dz_value pumpEvent(dz_value stage, dz_value record) {
    if (StageHost* host = StageHost::of(stage)) {
        host->deliverRecord(record);
        host->deliverQueued();
    }
    return dz_null();
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(managedStage, prim<&create>("diz_managed_stage_create"),
                    prim<&pumpEvent>("diz_managed_stage_pump_event"))
