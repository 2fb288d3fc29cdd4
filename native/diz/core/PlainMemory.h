#pragma once
// A base for native objects that hold no program values: they are made in plain memory, which the
// collector never scans. The runtime's collector library makes every other C++ allocation of the
// process scanned collector memory, and a stale word in a long-lived native object (a node lives as
// long as its handle) could otherwise keep a whole screen of the program alive.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace diz::core {

struct PlainMemory {
    static void* operator new(std::size_t size) {
        if (void* memory = std::malloc(size)) return memory;
        throw std::bad_alloc();
    }
    static void operator delete(void* memory) noexcept { std::free(memory); }
};

} // namespace diz::core
