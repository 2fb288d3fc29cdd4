/*
 * Loads native primitives from shared libraries and calls them with a fixed or variable number of
 * arguments. loadPrimitive gets a library's finder from openLibrary, which caches it by name.
 * "std" resolves to the runtime's own finder; any other library is opened with dlopen from the
 * path libraryFile builds, and it must export dz_find_primitive. The entry pointer the finder
 * returns is wrapped in a Primitive, whose call casts it back by its argument count. The file also
 * answers small host queries: the program's folder, environment variables and the system name.
 */
#include "dizrt/Library.h"
#include "dizrt/Thrown.h"
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <string>
#include <sys/utsname.h>
#include <unistd.h>

namespace dz {

extern "C" void* dz_std_find_primitive(const char* name, int argc);

namespace {

using Fixed0 = Value (*)();
using Fixed1 = Value (*)(Value);
using Fixed2 = Value (*)(Value, Value);
using Fixed3 = Value (*)(Value, Value, Value);
using Fixed4 = Value (*)(Value, Value, Value, Value);
using Fixed5 = Value (*)(Value, Value, Value, Value, Value);
using Variable = Value (*)(const Value*, int32_t);

// Opened libraries stay open for the run; null marks one that could not be opened.
std::map<std::string, FindPrimitive, std::less<>>& openLibraries() {
    static std::map<std::string, FindPrimitive, std::less<>> libraries;
    return libraries;
}

FindPrimitive openLibrary(const std::string& library) {
    auto& libraries = openLibraries();
    auto it = libraries.find(library);
    if (it != libraries.end()) return it->second;
    FindPrimitive find = nullptr;
    if (library == "std") {
        find = &dz_std_find_primitive;
    } else if (void* handle = dlopen(libraryFile(library).c_str(), RTLD_NOW | RTLD_LOCAL)) {
        // When the finder is found the handle is left open, so the entry pointers it hands out
        // stay valid. Without a finder the library is closed again.
        find = reinterpret_cast<FindPrimitive>(dlsym(handle, "dz_find_primitive"));
        if (!find) dlclose(handle);
    }
    // A failed open is not remembered, so a library that appears later can still be opened.
    if (find) libraries.emplace(library, find);
    return find;
}

} // namespace

std::string programFolder() {
    char path[PATH_MAX];
    // One byte is left spare. readlink does not add a terminator, so only n bounds the path that
    // is copied.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    // A failed read or an empty link falls back to the working folder.
    if (n <= 0) return ".";
    std::string exe(path, n);
    auto slash = exe.rfind('/');
    return slash == std::string::npos ? std::string(".") : exe.substr(0, slash);
}

std::string libraryFile(std::string_view library) {
    std::string folder, base(library);
    auto slash = library.rfind('/');
    if (slash != std::string_view::npos) {
        folder = std::string(library.substr(0, slash + 1));
        base = std::string(library.substr(slash + 1));
    }
    std::string file = "lib" + base + ".so";
    // "./" means beside the program, never the working directory.
    if (folder.rfind("./", 0) == 0) return programFolder() + folder.substr(1) + file;
    if (!folder.empty()) return folder + file;
    // The collector's dlopen wrapper makes libgc the caller, so no RUNPATH of ours would apply to a bare
    // name: the program's folder is searched here, before the system's search.
    std::string beside = programFolder() + "/" + file;
    // When no copy sits beside the program, the bare file name is returned and dlopen does its own
    // search.
    return access(beside.c_str(), F_OK) == 0 ? beside : file;
}

Function* loadPrimitive(const String& library, const String& name, int32_t argc) {
    FindPrimitive find = openLibrary(std::string(library.view()));
    // A library that cannot be opened throws. A primitive missing from a library that did open
    // only prints a warning and returns null.
    if (!find) throwString(String("Could not load module ") + library + "@" + name);
    void* entry = find(name.c_str(), argc);
    if (!entry) {
        std::fprintf(stderr, "Primitive %s (%d arguments) not found in %s\n", name.c_str(), argc, library.c_str());
        return nullptr;
    }
    return new Primitive(entry, argc, library, name);
}

Value Primitive::call(std::span<const Value> args) {
    auto a = [&](size_t i) { return arg(args, i); };
    switch (argc_) {
    case 0: return reinterpret_cast<Fixed0>(entry_)();
    case 1: return reinterpret_cast<Fixed1>(entry_)(a(0));
    case 2: return reinterpret_cast<Fixed2>(entry_)(a(0), a(1));
    case 3: return reinterpret_cast<Fixed3>(entry_)(a(0), a(1), a(2));
    case 4: return reinterpret_cast<Fixed4>(entry_)(a(0), a(1), a(2), a(3));
    case 5: return reinterpret_cast<Fixed5>(entry_)(a(0), a(1), a(2), a(3), a(4));
    // Any argc above 5, or a negative one, takes the variable form: the entry receives the raw
    // array and the span's length, not argc.
    default: return reinterpret_cast<Variable>(entry_)(args.data(), static_cast<int32_t>(args.size()));
    }
}

String Primitive::toString() { return String("#primitive ") + library_ + "@" + name_; }

String getEnv(const String& name) {
    // A null name counts as unset instead of being passed to getenv. An unset variable gives a
    // null String.
    const char* value = name.isNull() ? nullptr : std::getenv(name.c_str());
    return value ? String(value) : String();
}

String systemName() {
    utsname info;
    return uname(&info) == 0 ? String(info.sysname) : String("Unknown");
}

} // namespace dz
