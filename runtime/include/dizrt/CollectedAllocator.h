#pragma once
// The allocator for sequence containers inside collected objects. The collector scans a container's
// whole block, not only the part in use, so a slot that a removal vacated would keep what it last held
// alive until a later insertion happened to reuse it; a list of listeners or of tweens could keep a
// whole screen that way. Every slot is therefore cleared as its element is destroyed.
#include <cstddef>
#include <cstring>
#include <gc/gc_allocator.h>
#include <memory>
#include <vector>

namespace dz {

template <class T> struct CollectedAllocator {
    using value_type = T;

    CollectedAllocator() = default;
    template <class U> CollectedAllocator(const CollectedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return gc_allocator<T>().allocate(count); }
    void deallocate(T* block, std::size_t count) noexcept { gc_allocator<T>().deallocate(block, count); }
    template <class U> void destroy(U* slot) noexcept {
        std::destroy_at(slot);
        std::memset(static_cast<void*>(slot), 0, sizeof(U));
    }
    template <class U> bool operator==(const CollectedAllocator<U>&) const noexcept { return true; }
};

template <class T> using CollectedVector = std::vector<T, CollectedAllocator<T>>;

} // namespace dz
