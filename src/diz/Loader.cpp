/*
 * Finds and binds named primitives of the native "diz" library for the engine's classes. The first
 * call of load settles which file stands for "diz": it tries ./diz, .\diz and plain diz in turn,
 * then asks the dizlib tool for an installation folder and tries the per-system folders below it.
 * tryLoad records each success in moduleName, and every later call binds straight from moduleName
 * without searching again. boot resets both statics, and loaderTrace prints progress only while
 * DIZ_LOAD_DEBUG is set.
 */
#include "diz/Loader.h"
#include "dizrt/ChildProcess.h"
#include "dizrt/Library.h"
#include "dizrt/Thrown.h"
#include <cstdio>

namespace diz {

namespace {

// The library-path tool: "dizlib path NAME" prints the folder where NAME is installed.
constexpr const char* libraryPathTool = "dizlib";
// The folder of native libraries below an installation folder.
constexpr const char* nativeFolder = "lib";

} // namespace

DZ_MEMBERS(Loader){
    DZ_STATIC(Loader, moduleInit),          DZ_STATIC(Loader, moduleName), DZ_STATIC_OP(Loader, load),
    DZ_STATIC_OP(Loader, tryLoad),          DZ_STATIC_OP(Loader, sysName), DZ_STATIC_OP(Loader, loaderTrace),
    DZ_STATIC_OP(Loader, findInstalledLib),
};
// boot runs as the class's static initialiser, so moduleInit goes back to false and the next load
// searches again.
DZ_DEFINE_CLASS(Loader, "diz.Loader", nullptr, &Loader::boot);

void Loader::boot() {
    moduleInit = false;
    moduleName = dz::String("");
}

dz::Function* Loader::load(dz::String name, int32_t argc) {
    // After the first call every lookup goes to moduleName, even when that search found nothing
    // and it still reads "diz".
    if (moduleInit) return dz::loadPrimitive(moduleName, name, argc);
    moduleInit = true;
    moduleName = dz::String("diz");
    dz::Function* result = tryLoad("./diz", name, argc);
    if (!result) result = tryLoad(".\\diz", name, argc);
    if (!result) result = tryLoad("diz", name, argc);
    if (!result) {
        dz::String folder = findInstalledLib("diz");
        if (folder.length() > 0) {
            dz::String system = sysName();
            // The system counts as Windows when its name is longer than seven characters and
            // everything after the seventh reads "windows" in any case; the result only picks the
            // separator.
            bool windows = system.length() > 7 &&
                           dz::String(system.view().substr(7)).toLowerCase() == std::string_view("windows");
            dz::String sep(windows ? "\\" : "/");
            // With folder F and system name S on a non-Windows system the base is F/lib/S, so the
            // tries are F/lib/S/diz and then F/lib/S64/diz.
            dz::String base = folder + sep + nativeFolder + sep + system;
            result = tryLoad(base + sep + "diz", name, argc);
            if (!result) result = tryLoad(base + "64" + sep + "diz", name, argc);
        }
    }
    loaderTrace(dz::String("Result : ") + dz::toText(dz::Value(static_cast<dz::Object*>(result))));
    return result;
}

dz::Function* Loader::tryLoad(dz::String library, dz::String name, int32_t argc) {
    try {
        dz::Function* result = dz::loadPrimitive(library, name, argc);
        // A null result without an exception leaves moduleName unchanged.
        if (!result) return nullptr;
        loaderTrace(dz::String("Got result ") + library);
        moduleName = library;
        return result;
    } catch (const dz::Thrown&) {
        loaderTrace(dz::String("Failed to load : ") + library);
        return nullptr;
    }
}

dz::String Loader::sysName() {
    return dz::systemName();
}

void Loader::loaderTrace(dz::String message) {
    if (dz::getEnv("DIZ_LOAD_DEBUG").isNull()) return;
    std::printf("%s\n", message.c_str());
    std::fflush(stdout);
}

dz::String Loader::findInstalledLib(dz::String library) {
    dz::ChildProcess tool;
    // A tool that cannot start counts as not found. Lines beginning with '-' are skipped and the
    // first other line is taken as the folder, so an empty first line also yields an empty answer,
    // which load treats as not found.
    if (!tool.start(libraryPathTool, {"path", std::string(library.view())})) return dz::String("");
    for (std::string line; tool.readLine(line);) {
        if (!line.empty() && line[0] == '-') continue;
        tool.close();
        loaderTrace(dz::String("Found ") + library + " in " + dz::String(line));
        return dz::String(line);
    }
    return dz::String("");
}

} // namespace diz
