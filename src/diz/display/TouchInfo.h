#pragma once
#include "dizrt/Array.h"
#include "dizrt/Members.h"

namespace diz::display {

class InteractiveObject;

// One live touch: the chain of objects under it at its last event, outermost first.
class TouchInfo : public dz::Object {
    DZ_CLASS(TouchInfo)
public:
    explicit TouchInfo(dz::EmptyTag e) : Object(e) {}
    TouchInfo();

    dz::Array<InteractiveObject*>* touchOverObjects;
};

} // namespace diz::display
