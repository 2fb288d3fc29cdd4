#pragma once
#include "Function.h"
#include <string>

namespace dz {

// The entry that every native library exports: the primitive for exactly (name, argc), or null.
// Fixed counts 0 to 5 take that many values; -1 takes (const Value* args, int32_t count).
extern "C" using FindPrimitive = void* (*)(const char* name, int argc);

// A bound native primitive.
class Primitive final : public Function {
public:
    Primitive(void* entry, int32_t argc, String library, String name)
        : entry_(entry), argc_(argc), library_(library), name_(name) {}
    Value call(std::span<const Value> args) override;
    String toString() override;

private:
    void* entry_;
    int32_t argc_;
    String library_;
    String name_;
};

// Binds a primitive by library name, name and argument count. Throws "Could not load module ..."
// when the library cannot be opened; a missing primitive writes a line on standard error and gives null.
Function* loadPrimitive(const String& library, const String& name, int32_t argc);

// The file a library name stands for: folder part + "lib" + base + ".so"; "./" means the program's
// folder, and a name without a folder is looked for in the program's folder before the system's.
std::string libraryFile(std::string_view library);
std::string programFolder();

// The environment variable's value, or null when it is not set.
String getEnv(const String& name);
String systemName();

} // namespace dz
