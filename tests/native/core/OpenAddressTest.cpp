/*
 * Tests the check that decides whether an address may be opened: only http, https and mailto
 * addresses with something after the scheme pass. Anything else is refused, and so is any address
 * holding a control character.
 */
#include "core/OpenAddress.h"
#include <gtest/gtest.h>

namespace {

TEST(OpenAddress, OnlyWebAndMailAddressesAreOpened) {
    for (const char* address : {"http://example.org", "https://example.org/x?y=1", "mailto:a@example.org"})
        EXPECT_TRUE(diz::core::isOpenableAddress(address)) << address;
    // The refused cases are an empty string, a bare scheme, other schemes, an option-like "-h", a
    // program path, a scheme missing its colon and a leading space.
    for (const char* address : {"", "http://", "mailto:", "file:///etc/passwd", "javascript:alert(1)", "-h",
                                "/usr/bin/xterm", "HTTP//example.org", " https://example.org"})
        EXPECT_FALSE(diz::core::isOpenableAddress(address)) << address;
}

TEST(OpenAddress, AddressesHoldingAControlCharacterAreRefused) {
    using namespace std::string_literals;
    // The s suffix keeps each embedded NUL in the string's length, whereas a plain literal would
    // end at it; tab, escape and DEL count as control characters too.
    for (const std::string& address : {"http://a\0b"s, "https://a/\0"s, "http://a\nb"s, "mailto:a\r@b"s,
                                       "http://a\tb"s, "http://a\x1b[31m"s, "http://a\x7f"s})
        EXPECT_FALSE(diz::core::isOpenableAddress(address)) << testing::PrintToString(address);
    // UTF-8 bytes above 0x7F are accepted, so only control characters are refused, not all
    // non-ASCII text.
    EXPECT_TRUE(diz::core::isOpenableAddress("https://example.org/caf\xc3\xa9"));
}

} // namespace
