/*
 * Builds the runtime's immutable strings as length-prefixed, NUL-terminated blocks from the
 * collector. Ordinary strings go in atomic memory, while constants go in uncollectable memory and
 * carry the constant mark. A null String has no block, reads as "null" when concatenated, and
 * equals only another null.
 */
#include "dizrt/String.h"
#include <cctype>
#include <cstdio>
#include <cstring>
#include <gc/gc.h>

namespace dz {

namespace {

StrBlock* allocateBlock(int32_t length) {
    // Atomic memory is used because the block holds only bytes and needs no scanning. The
    // terminator is written here, so each caller only fills the bytes before it.
    auto* block = static_cast<StrBlock*>(GC_MALLOC_ATOMIC(sizeof(StrBlock) + length));
    block->length = length;
    block->constant = 0;
    block->bytes[length] = 0;
    return block;
}

const StrBlock* copyBlock(const char* bytes, size_t length) {
    StrBlock* block = allocateBlock(static_cast<int32_t>(length));
    if (length) std::memcpy(block->bytes, bytes, length);
    return block;
}

} // namespace

// A null C string gives a null String, whereas a view of zero length gives an empty one.
String::String(const char* text) : block_(text ? copyBlock(text, std::strlen(text)) : nullptr) {}

String::String(std::string_view text) : block_(copyBlock(text.data(), text.size())) {}

String String::constant(std::string_view text) {
    auto* block = static_cast<StrBlock*>(GC_MALLOC_UNCOLLECTABLE(sizeof(StrBlock) + text.size()));
    block->length = static_cast<int32_t>(text.size());
    block->constant = 1;
    std::memcpy(block->bytes, text.data(), text.size());
    block->bytes[text.size()] = 0;
    return String(block);
}

String String::fromInt(int64_t value) {
    char buffer[32];
    // 32 bytes covers the decimal form of any 64-bit integer.
    int n = std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    return String(std::string_view(buffer, n));
}

String String::fromDouble(double value) {
    char buffer[64];
    // %.10g keeps ten significant digits, so 0.1 prints as 0.1 and 1e20 as 1e+20.
    int n = std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return String(std::string_view(buffer, n));
}

String String::operator+(const String& other) const {
    // A null operand reads as "null", e.g. null + "x" gives "nullx".
    std::string_view a = isNull() ? std::string_view("null") : view();
    std::string_view b = other.isNull() ? std::string_view("null") : other.view();
    StrBlock* block = allocateBlock(static_cast<int32_t>(a.size() + b.size()));
    std::memcpy(block->bytes, a.data(), a.size());
    std::memcpy(block->bytes + a.size(), b.data(), b.size());
    return String(block);
}

String String::toLowerCase() const {
    if (isNull()) return String();
    StrBlock* block = allocateBlock(length());
    for (int32_t i = 0; i < length(); ++i)
        block->bytes[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(data()[i])));
    return String(block);
}

bool operator==(const String& a, const String& b) {
    // The same block is equal, and that includes two nulls.
    if (a.block_ == b.block_) return true;
    if (a.isNull() || b.isNull()) return false;
    return a.view() == b.view();
}

} // namespace dz
