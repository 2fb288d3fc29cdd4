#pragma once
#include "Enum.h"
#include "Object.h"
#include <cstdint>

namespace dz {

// The standard byte buffer: `length` bytes in `b`, a collected, pointer-free storage block that may
// have spare capacity. Native code reads and writes the block in place between two program steps.
// Several buffers may share one block; each keeps its own length.
class Bytes : public Object {
    DZ_CLASS(Bytes)
public:
    explicit Bytes(EmptyTag e) : Object(e) {}
    explicit Bytes(int32_t length);
    static Bytes* ofString(const String& text);
    static Bytes* ofData(const void* data, int32_t length);

    uint8_t* data() { return b; }
    const uint8_t* data() const { return b; }
    int32_t capacity() const { return capacity_; }
    // Grows or shrinks to `newLength`; new bytes are zero. Storage moves only when it must grow.
    void resize(int32_t newLength);
    // Makes the storage hold at least `minCapacity` bytes, keeping every stored byte (content or not);
    // added bytes are zero. The length does not change.
    void reserve(int32_t minCapacity);
    // Copies `count` bytes of `source` from `sourcePos` to `pos`; throws OutsideBounds when either
    // range leaves its buffer, changing nothing.
    void blit(int32_t pos, const Bytes* source, int32_t sourcePos, int32_t count);
    // The storage block as a buffer of its whole size, sharing it.
    Bytes* storage();
    // Takes over the storage block of `source` (none for null); the length is cut to fit it.
    void setStorage(const Bytes* source);
    String toString() override;

    int32_t length = 0;
    uint8_t* b = nullptr;

private:
    int32_t capacity_ = 0;
};

DZ_ENUM(BytesError, OutsideBounds)
[[noreturn]] void throwOutsideBounds();

} // namespace dz
