#pragma once
#include "dizrt/Members.h"

namespace diz::events {

// The three phase numbers of an event's trip through the display list.
class EventPhase : public dz::Object {
    DZ_CLASS(EventPhase)
public:
    EventPhase() = default;
    explicit EventPhase(dz::EmptyTag e) : Object(e) {}

    static void boot();

    static inline int32_t CAPTURING_PHASE;
    static inline int32_t AT_TARGET;
    static inline int32_t BUBBLING_PHASE;
};

} // namespace diz::events
