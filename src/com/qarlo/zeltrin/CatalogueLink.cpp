/*
 * Builds the service call's JSON parameter text around the catalogue address and sends it to the
 * platform's open service.
 */
#include "com/qarlo/zeltrin/CatalogueLink.h"
#include "diz/webos/WebOS.h"
#include "dizrt/JsonText.h"

namespace com::qarlo::zeltrin::CatalogueLink {

std::string parameters(std::string_view address) {
    return "{\"target\":" + dz::jsonQuoted(address) + "}";
}

void open() {
    diz::webos::WebOS::PDLServiceCall(dz::String(SERVICE), dz::String(parameters(ADDRESS)));
}

} // namespace com::qarlo::zeltrin::CatalogueLink
