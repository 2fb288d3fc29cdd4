/*
 * Implements the byte buffer: a pointer-free collector block of `capacity_` bytes whose first
 * `length` are content, growing by doubling, with grown bytes reading zero. Its by-name table
 * makes `length` a write-only resize and `b` the whole storage. Reading `b` gives a second Bytes
 * sharing the same block, with its length set to the capacity. Writing `b` points this buffer at
 * another buffer's block. Bounds failures throw the OutsideBounds value of std.BytesError.
 */
#include "dizrt/Bytes.h"
#include "dizrt/Members.h"
#include "dizrt/Thrown.h"
#include <algorithm>
#include <cstring>
#include <gc/gc.h>

namespace dz {

namespace {

Value readStorage(Object* self) {
    return Value(static_cast<Object*>(static_cast<Bytes*>(self)->storage()));
}
void writeStorage(Object* self, const Value& value) {
    // A value that is not a Bytes casts to null, which detaches this buffer: no block, capacity 0
    // and length 0.
    static_cast<Bytes*>(self)->setStorage(dynamic_cast<const Bytes*>(value.object()));
}

} // namespace

// A by-name write of `length` resizes, so the storage always holds the content.
DZ_MEMBERS(Bytes){
    DZ_PROPERTY_WO(Bytes, length, resize),
    Member{"b", MemberKind::Property, Listed, &readStorage, &writeStorage, nullptr},
};
DZ_DEFINE_CLASS(Bytes, "std.Bytes", nullptr, nullptr, int32_t);

DZ_DEFINE_ENUM(BytesError, "std.BytesError", OutsideBounds)

Bytes::Bytes(int32_t length) {
    resize(length);
}

Bytes* Bytes::ofString(const String& text) {
    return ofData(text.data(), text.length());
}

Bytes* Bytes::ofData(const void* data, int32_t length) {
    auto* bytes = new Bytes(length);
    if (length > 0) std::memcpy(bytes->b, data, length);
    return bytes;
}

void Bytes::reserve(int32_t minCapacity) {
    if (minCapacity <= capacity_) return;
    // Atomic memory is not scanned for pointers, which suits raw bytes; views made earlier by
    // storage keep the old block and stop seeing later writes.
    auto* block = static_cast<uint8_t*>(GC_MALLOC_ATOMIC(minCapacity));
    if (!block) throwString("Out of memory");
    if (capacity_ > 0) std::memcpy(block, b, capacity_);
    std::memset(block + capacity_, 0, minCapacity - capacity_);
    b = block;
    capacity_ = minCapacity;
}

void Bytes::resize(int32_t newLength) {
    if (newLength < 0) newLength = 0;
    if (newLength > capacity_)
        reserve(std::max(newLength, capacity_ < (1 << 29) ? capacity_ * 2 : newLength));
    // Shrinking leaves old bytes in place, so growing again zeroes them before they become
    // content.
    if (newLength > length) std::memset(b + length, 0, newLength - length);
    length = newLength;
}

void Bytes::blit(int32_t pos, const Bytes* source, int32_t sourcePos, int32_t count) {
    // Written as `pos > length - count` so that pos + count cannot overflow: with length 10, pos 8
    // and count 3, 8 > 7 throws.
    if (pos < 0 || sourcePos < 0 || count < 0 || pos > length - count || sourcePos > source->length - count)
        throwOutsideBounds();
    // memmove, because the source may be this buffer with overlapping ranges.
    if (count) std::memmove(b + pos, source->b + sourcePos, count);
}

Bytes* Bytes::storage() {
    // The empty instance starts at length 0, which setStorage's clamp keeps, so the length is set
    // to the capacity afterwards.
    auto* view = new Bytes(EmptyTag{});
    view->setStorage(this);
    view->length = capacity_;
    return view;
}

void Bytes::setStorage(const Bytes* source) {
    b = source ? source->b : nullptr;
    capacity_ = source ? source->capacity_ : 0;
    length = std::min(length, capacity_);
}

String Bytes::toString() {
    return String(std::string_view(reinterpret_cast<const char*>(b), length > 0 ? length : 0));
}

void throwOutsideBounds() {
    throwValue(Value(BytesError::OutsideBounds));
}

} // namespace dz
