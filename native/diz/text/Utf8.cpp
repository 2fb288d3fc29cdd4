/*
 * Converts between UTF-8 bytes and code points. decodeUtf8 reads each sequence from its lead byte;
 * a bad sequence costs only its lead byte, which becomes U+FFFD, and decoding resumes at the next
 * byte. appendUtf8 writes one code point as 1 to 4 bytes, turning values past U+10FFFF and
 * surrogates into U+FFFD, and encodeUtf8 applies it to each character in turn.
 */
#include "text/Utf8.h"

namespace diz::text {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += lead;
            ++i;
            continue;
        }
        // Leads 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and up only values past
        // U+10FFFF, so they are counted as bad along with stray continuation bytes.
        int extra = lead >= 0xC2 && lead <= 0xDF   ? 1
                    : lead >= 0xE0 && lead <= 0xEF ? 2
                    : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                   : 0;
        // Index i+extra is the sequence's last byte, so a sequence cut off at the end is refused
        // here.
        if (extra == 0 || i + extra >= bytes.size()) {
            out += replacement;
            ++i;
            continue;
        }
        // The lead keeps 5, 4 or 3 payload bits; for E2 82 AC: 0xE2 & 0x0F = 2, then (2<<6)|0x02 =
        // 0x82, then (0x82<<6)|0x2C = 0x20AC.
        char32_t c = lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra && valid; ++k) {
            auto next = static_cast<unsigned char>(bytes[i + k]);
            valid = isContinuation(next);
            c = (c << 6) | (next & 0x3F);
        }
        constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        // The per-length minimum rejects overlong forms (E0 80 80 gives 0, below 0x800); for E2
        // 'A' 'B' the second byte fails, giving U+FFFD, 'A', 'B'.
        if (!valid || c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += replacement;
            ++i;
            continue;
        }
        out += c;
        i += extra + 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = replacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // For U+20AC the three-byte branch above gives 0xE2, 0x82, 0xAC; this four-byte branch is
        // taken from U+10000 up.
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        appendUtf8(out, c);
    return out;
}

} // namespace diz::text
