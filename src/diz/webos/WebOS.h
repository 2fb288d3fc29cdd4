#pragma once
#include "dizrt/Members.h"

namespace diz::webos {

// Calls a service of the platform through its own service-call library, apart from the engine's.
class WebOS : public dz::Object {
    DZ_CLASS(WebOS)
public:
    explicit WebOS(dz::EmptyTag e) : Object(e) {}

    static void PDLServiceCall(dz::String address, dz::String params);
    static void boot();

    static inline dz::Value webos_pdl_servicecall;
};

} // namespace diz::webos
