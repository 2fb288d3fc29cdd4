#pragma once
#include <cstdint>
#include <string_view>

namespace dz {

// Immutable, collector-owned text block. `constant` marks blocks made from literals that live for the
// whole run; those are never reported to the collector's mark hooks.
struct StrBlock {
    int32_t length;
    int32_t constant;
    char bytes[1];
};

// A nullable string: null is distinct from "". Content is bytes with an explicit length, so embedded
// zero bytes survive; a trailing zero is kept for C callers.
class String {
public:
    String() = default;
    String(std::nullptr_t) {}
    String(const char* text);
    String(std::string_view text);
    explicit String(const StrBlock* block) : block_(block) {}

    static String constant(std::string_view text);
    static String fromInt(int64_t value);
    static String fromDouble(double value);

    bool isNull() const { return block_ == nullptr; }
    int32_t length() const { return block_ ? block_->length : 0; }
    const char* data() const { return block_ ? block_->bytes : ""; }
    const char* c_str() const { return data(); }
    std::string_view view() const { return block_ ? std::string_view(block_->bytes, block_->length) : std::string_view(); }
    const StrBlock* block() const { return block_; }

    String operator+(const String& other) const;
    String operator+(const char* other) const { return *this + String(other); }
    String toLowerCase() const;

    // Content equality; a null string equals only a null string.
    friend bool operator==(const String& a, const String& b);
    friend bool operator==(const String& a, std::string_view b) { return !a.isNull() && a.view() == b; }

private:
    const StrBlock* block_ = nullptr;
};

} // namespace dz
