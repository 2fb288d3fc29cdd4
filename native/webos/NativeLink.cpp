#include "webos/NativeLink.h"
#include "dizrt/Library.h"
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace webos {

namespace {

// The program opens the library privately, so besides the global scope it is looked for as the
// already loaded file in the program's folder.
void* nativeSymbol(const char* name) {
    if (void* symbol = dlsym(RTLD_DEFAULT, name)) return symbol;
    std::string file = dz::programFolder() + "/libdiz.so";
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!library) return nullptr;
    void* symbol = dlsym(library, name);
    dlclose(library);
    return symbol;
}

} // namespace

void traceLine(std::string_view event, std::string_view args) {
    std::string e(event), a(args);
    if (auto* trace = reinterpret_cast<void (*)(const char*, const char*)>(nativeSymbol("diz_trace_line"))) {
        trace(e.c_str(), a.c_str());
        return;
    }
    const char* path = std::getenv("DIZ_TRACE");
    if (!path || !*path) return;
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "0 %s %s\n", e.c_str(), a.c_str());
        std::fclose(file);
    }
}

bool runIsWindowed() {
    auto* windowed = reinterpret_cast<int (*)()>(nativeSymbol("diz_run_is_windowed"));
    return windowed && windowed();
}

} // namespace webos
