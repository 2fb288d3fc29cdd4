#pragma once
#include "diz/events/Event.h"

namespace com::qarlo::utils {

// An event that carries an ordered list of values from one game component to the one listening on it.
class Custom_Event : public diz::events::Event {
    DZ_CLASS(Custom_Event)
public:
    explicit Custom_Event(dz::EmptyTag e) : Event(e) {}
    Custom_Event(dz::String type, dz::ArrayBase* params, bool bubbles = false, bool cancelable = false);

    static void boot();

    // The creator's own array, not a copy: a relaying sender hands the same list on.
    dz::ArrayBase* params;

    static inline dz::String DEFAULT_NAME;
};

} // namespace com::qarlo::utils
