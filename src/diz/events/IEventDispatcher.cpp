/*
 * Defines the interface's class record under its dotted name for runtime type checks.
 */
#include "diz/events/IEventDispatcher.h"

namespace diz::events {

constinit const dz::ClassInfo IEventDispatcher::info =
    dz::makeInterfaceInfo<IEventDispatcher>("diz.events.IEventDispatcher");

} // namespace diz::events
