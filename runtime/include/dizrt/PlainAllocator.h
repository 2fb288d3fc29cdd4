#pragma once
// Plain memory for C++ containers that hold no program values: the collector neither scans nor
// manages it. The collector's C++ library makes every other `new` of the process uncollectable
// collector memory, which is scanned: whatever a container there last held, and the end of its block
// (a vector's capacity points one past it, at whatever lies next), can keep the program's objects
// alive. Memory that is made and freed all the time fares worse there: a freed block that some stale
// word points at after a collection is marked again and never comes back, with every free block that
// its link word reaches.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

namespace dz {

inline void* plainAllocate(std::size_t size) {
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

template <class T> struct PlainAllocator {
    using value_type = T;

    PlainAllocator() = default;
    template <class U> PlainAllocator(const PlainAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(plainAllocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t) noexcept { std::free(block); }
    template <class U> bool operator==(const PlainAllocator<U>&) const noexcept { return true; }
};

template <class T> using PlainVector = std::vector<T, PlainAllocator<T>>;

} // namespace dz
