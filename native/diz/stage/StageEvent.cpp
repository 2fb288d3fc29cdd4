/*
 * Turns a plain stage event into a runtime record, setting only the fields its type carries.
 */
#include "stage/StageEvent.h"

namespace diz::stage {

namespace {

// Mouse codes span 4 to 7 and touch codes 15 to 17, so each group is tested as a range.
bool isPointer(int32_t type) {
    return (type >= etMouseMove && type <= etMouseUp) || (type >= etTouchBegin && type <= etTouchEnd);
}
bool isKeyOrFocus(int32_t type) {
    return type == etKeyDown || type == etKeyUp || type == etFocus;
}

} // namespace

dz_value makeRecord(const StageEvent& event) {
    dz_value record = dz_record_new();
    dz_set_field(record, "type", dz_int(event.type));
    if (isPointer(event.type) || event.type == etResize) {
        dz_set_field(record, "x", dz_float(event.x));
        dz_set_field(record, "y", dz_float(event.y));
    }
    if (isPointer(event.type) || isKeyOrFocus(event.type)) {
        dz_set_field(record, "value", dz_int(event.value));
        dz_set_field(record, "id", dz_int(event.id));
        dz_set_field(record, "flags", dz_int(event.flags));
    }
    if (isKeyOrFocus(event.type)) dz_set_field(record, "code", dz_int(event.code));
    // A change event carries only its id; pointer, key and focus events already got theirs above.
    if (event.type == etChange) dz_set_field(record, "id", dz_int(event.id));
    return record;
}

} // namespace diz::stage
