#include "core/OpenAddress.h"
#include <gtest/gtest.h>

namespace {

TEST(OpenAddress, OnlyWebAndMailAddressesAreOpened) {
    for (const char* address : {"http://example.org", "https://example.org/x?y=1", "mailto:a@example.org"})
        EXPECT_TRUE(diz::core::isOpenableAddress(address)) << address;
    for (const char* address : {"", "http://", "mailto:", "file:///etc/passwd", "javascript:alert(1)", "-h",
                                "/usr/bin/xterm", "HTTP//example.org", " https://example.org"})
        EXPECT_FALSE(diz::core::isOpenableAddress(address)) << address;
}

} // namespace
