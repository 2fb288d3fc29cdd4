#include "dizrt/Bytes.h"
#include "dizrt/Members.h"
#include "dizrt/Thrown.h"
#include <cstring>
#include <gc/gc.h>

namespace dz {

DZ_MEMBERS(Bytes){
    DZ_FIELD(Bytes, length),
};
DZ_DEFINE_CLASS(Bytes, "std.Bytes", nullptr, nullptr, int32_t);

DZ_DEFINE_ENUM(BytesError, "std.BytesError", OutsideBounds)

Bytes::Bytes(int32_t length) { resize(length); }

Bytes* Bytes::ofString(const String& text) { return ofData(text.data(), text.length()); }

Bytes* Bytes::ofData(const void* data, int32_t length) {
    auto* bytes = new Bytes(length);
    if (length > 0) std::memcpy(bytes->b, data, length);
    return bytes;
}

void Bytes::resize(int32_t newLength) {
    if (newLength < 0) newLength = 0;
    if (newLength > capacity_) {
        int32_t grown = std::max(newLength, capacity_ < (1 << 29) ? capacity_ * 2 : newLength);
        auto* block = static_cast<uint8_t*>(GC_MALLOC_ATOMIC(grown));
        if (!block) throwString("Out of memory");
        if (length > 0) std::memcpy(block, b, length);
        std::memset(block + length, 0, grown - length);
        b = block;
        capacity_ = grown;
    } else if (newLength > length) {
        std::memset(b + length, 0, newLength - length);
    }
    length = newLength;
}

void Bytes::blit(int32_t pos, const Bytes* source, int32_t sourcePos, int32_t count) {
    if (pos < 0 || sourcePos < 0 || count < 0 || pos > length - count || sourcePos > source->length - count)
        throwOutsideBounds();
    if (count) std::memmove(b + pos, source->b + sourcePos, count);
}

String Bytes::toString() { return String(std::string_view(reinterpret_cast<const char*>(b), length > 0 ? length : 0)); }

void throwOutsideBounds() { throwValue(Value(BytesError::OutsideBounds)); }

} // namespace dz
