/*
 * Filters objects by membership in the interactive display class, which it finds by registered
 * name.
 */
#include "diz/events/InteractiveReference.h"
#include "dizrt/Registry.h"

namespace diz::events {

dz::Object* interactiveOrNull(dz::Object* object) {
    if (!object) return nullptr;
    // Only a non-null lookup is cached; a failed one is retried on the next call.
    static const dz::ClassInfo* interactive = nullptr;
    if (!interactive) interactive = dz::findClass(interactiveObjectClass);
    return dz::isInstanceOf(object, interactive) ? object : nullptr;
}

} // namespace diz::events
