// Stand-in for the platform's service-call library: records each call in the trace and, in a run
// with a window, lets the application manager's "open" method open a web address.
#include "diz/core/OpenAddress.h"
#include "dizrt/JsonText.h"
#include "dizrt/native.h"
#include "webos/Json.h"
#include "webos/NativeLink.h"
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::string_view appManagerOpen = "service://app-manager/open";

std::string text(dz_value v) {
    int32_t length = 0;
    const char* bytes = dz_to_text(v, &length);
    return bytes ? std::string(bytes, length) : std::string();
}

bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

dz_value serviceCall(dz_value address, dz_value params) {
    std::string service = text(address), parameters = text(params);
    if (!webos::isValidJson(parameters)) {
        std::fprintf(stderr, "webos_pdl_servicecall: parameters for %s are not valid JSON\n",
                     service.c_str());
        return dz_null();
    }
    webos::traceLine("service", dz::jsonQuoted(service) + " " + dz::jsonQuoted(parameters));
    if (service != appManagerOpen || !webos::runIsWindowed()) return dz_null();
    if (auto target = webos::topLevelString(parameters, "target"); target && isWebAddress(*target))
        diz::core::openAddress(*target);
    return dz_null();
}

} // namespace

extern "C" __attribute__((visibility("default"))) void* dz_find_primitive(const char* name, int argc) {
    if (name && !std::strcmp(name, "webos_pdl_servicecall") && argc == 2)
        return reinterpret_cast<void*>(&serviceCall);
    return nullptr;
}
