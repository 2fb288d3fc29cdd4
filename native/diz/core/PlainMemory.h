#pragma once
// A base for native objects that hold no program values: they are made in plain memory, which the
// collector never scans. The runtime's collector library makes every other C++ allocation of the
// process scanned collector memory, and a stale word in a long-lived native object (a node lives as
// long as its handle) could otherwise keep a whole screen of the program alive.
#include "dizrt/PlainAllocator.h"
#include <cstddef>
#include <cstdlib>

namespace diz::core {

struct PlainMemory {
    static void* operator new(std::size_t size) { return dz::plainAllocate(size); }
    static void operator delete(void* memory) noexcept { std::free(memory); }
};

} // namespace diz::core
