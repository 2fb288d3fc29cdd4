/*
 * Reads a PNG or JPEG file's format and size from its first bytes without decoding it. PNG is
 * recognised by its signature and read at fixed offsets in the IHDR chunk. JPEG is recognised by
 * its start marker and read by walking marker segments to the first frame header.
 */
#include "bitmap/ImageHeader.h"
#include <cstring>

namespace diz::bitmap {

namespace {

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint32_t bigEndian16(const uint8_t* p) {
    return uint32_t(p[0]) << 8 | p[1];
}

constexpr uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The first chunk must be the 13-byte header.
std::optional<ImageHeader> readPng(const uint8_t* bytes, size_t length) {
    // 8 signature bytes then 25 for IHDR: length, type, 13 data bytes and CRC. Width sits at 16
    // and height at 20.
    if (length < 8 + 25 || std::memcmp(bytes + 12, "IHDR", 4) != 0 || bigEndian32(bytes + 8) != 13)
        return std::nullopt;
    return ImageHeader{ImageFormat::Png, bigEndian32(bytes + 16), bigEndian32(bytes + 20)};
}

bool isStartOfFrame(uint8_t marker) {
    // C4, C8 and CC share the frame-marker range but are not frame headers.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the frame header.
std::optional<ImageHeader> readJpeg(const uint8_t* bytes, size_t length) {
    size_t at = 2;
    while (at + 4 <= length) {
        if (bytes[at] != 0xFF) return std::nullopt;
        uint8_t marker = bytes[at + 1];
        // 0xFF fill bytes may precede a marker and are stepped over one by one.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // The segment length counts its own two bytes, so anything under 2 is malformed. The next
        // marker follows at 2 plus that length.
        size_t segment = bigEndian16(bytes + at + 2);
        if (segment < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (at + 9 > length) return std::nullopt;
            // After the length comes one precision byte, then height at offset 5 and width at
            // offset 7.
            return ImageHeader{ImageFormat::Jpeg, bigEndian16(bytes + at + 7), bigEndian16(bytes + at + 5)};
        }
        at += 2 + segment;
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageHeader> readImageHeader(const uint8_t* bytes, size_t length) {
    if (!bytes) return std::nullopt;
    if (length >= 8 && std::memcmp(bytes, pngSignature, 8) == 0) return readPng(bytes, length);
    // Marker walking starts at offset 2, just after the start-of-image marker.
    if (length >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8) return readJpeg(bytes, length);
    return std::nullopt;
}

} // namespace diz::bitmap
