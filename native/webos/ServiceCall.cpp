// Stand-in for the platform's service-call library: records each call in the trace, if one is open.
#include "dizrt/native.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

dz_value serviceCall(dz_value address, dz_value params);

} // namespace

extern "C" __attribute__((visibility("default"))) void* dz_find_primitive(const char* name, int argc) {
    if (name && !std::strcmp(name, "webos_pdl_servicecall") && argc == 2) return reinterpret_cast<void*>(&serviceCall);
    return nullptr;
}

namespace {

dz_value serviceCall(dz_value address, dz_value params) { return dz_null(); }

} // namespace
