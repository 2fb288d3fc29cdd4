#pragma once
#include <string>
#include <string_view>

// Text fields keep their text as code points, so that indexes from the program count characters.
namespace diz::text {

// Each byte that does not start a well-formed sequence (overlong forms and surrogates included)
// becomes U+FFFD, so any input can be shown and nothing after a bad byte is lost.
std::u32string decodeUtf8(std::string_view bytes);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

// A character that ends a paragraph ("\r\n" together counts as one).
inline bool isParagraphBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\u2029';
}

} // namespace diz::text
