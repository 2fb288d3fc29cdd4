/*
 * Links each PrimitiveTable onto one list as it is constructed and scans that list on lookup; the
 * exported dz_find_primitive returns null for a null name.
 */
#include "core/Primitives.h"

namespace diz::native {

namespace {
const PrimitiveTable* firstTable = nullptr;
}

PrimitiveTable::PrimitiveTable(std::span<const Primitive> entries) : entries_(entries), next_(firstTable) {
    firstTable = this;
}

void* PrimitiveTable::find(std::string_view name, int argc) {
    for (const PrimitiveTable* table = firstTable; table; table = table->next_)
        for (const Primitive& p : table->entries_)
            if (p.argc == argc && p.name == name) return p.entry;
    return nullptr;
}

} // namespace diz::native

extern "C" __attribute__((visibility("default"))) void* dz_find_primitive(const char* name, int argc) {
    return name ? diz::native::PrimitiveTable::find(name, argc) : nullptr;
}
