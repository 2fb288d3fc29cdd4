#include "diz/webos/WebOS.h"
#include "dizrt/Library.h"

namespace diz::webos {

DZ_MEMBERS(WebOS){
    DZ_STATIC(WebOS, webos_pdl_servicecall),
    DZ_STATIC_OP(WebOS, PDLServiceCall),
};
DZ_DEFINE_CLASS(WebOS, "diz.webos.WebOS", nullptr, &WebOS::boot);

// The library is looked for beside the program first, so start-up does not depend on the working
// directory; when it cannot be opened the binding throws and start-up ends.
void WebOS::boot() {
    webos_pdl_servicecall = dz::Value(dz::loadPrimitive("webos-extensions", "webos_pdl_servicecall", 2));
}

void WebOS::PDLServiceCall(dz::String address, dz::String params) {
    dz::call(webos_pdl_servicecall, {address, params});
}

} // namespace diz::webos
