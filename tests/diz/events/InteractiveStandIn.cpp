/*
 * Returns an empty instance of whichever class is registered under the interactive-object name.
 * When the lookup finds nothing, it first registers a class with no members under that name.
 */
#include "InteractiveStandIn.h"
#include "diz/events/InteractiveReference.h"
#include "dizrt/Registry.h"

namespace testsupport {

namespace {

class InteractiveStandIn : public dz::Object {
    DZ_CLASS(InteractiveStandIn)
public:
    explicit InteractiveStandIn(dz::EmptyTag e) : Object(e) {}
};

DZ_NO_MEMBERS(InteractiveStandIn)
DZ_DEFINE_CLASS(InteractiveStandIn, diz::events::interactiveObjectClass, nullptr, nullptr);

} // namespace

dz::Object* anInteractiveObject() {
    const dz::ClassInfo* info = dz::findClass(diz::events::interactiveObjectClass);
    if (!info) {
        dz::registerClass(&InteractiveStandIn::info);
        info = &InteractiveStandIn::info;
    }
    return dz::createEmptyInstance(info);
}

} // namespace testsupport
