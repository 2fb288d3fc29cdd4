#pragma once
#include "dizrt/Members.h"

namespace diz {

// Binds primitives of the engine's native library, choosing which file "diz" stands for at the first
// lookup (and again at the first lookup after its own static initialisation).
class Loader : public dz::Object {
    DZ_CLASS(Loader)
public:
    Loader() = default;
    explicit Loader(dz::EmptyTag e) : Object(e) {}

    static dz::Function* load(dz::String name, int32_t argc);
    static dz::Function* tryLoad(dz::String library, dz::String name, int32_t argc);
    static dz::String sysName();
    static void loaderTrace(dz::String message);
    static dz::String findInstalledLib(dz::String library);
    static void boot();

    static inline bool moduleInit = false;
    static inline dz::String moduleName;
};

} // namespace diz
