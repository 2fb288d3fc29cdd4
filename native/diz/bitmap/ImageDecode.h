#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace diz::bitmap {

// A decoded picture: straight 0xAARRGGBB pixels, row by row. Opaque pictures hold alpha 0xFF throughout.
struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
    bool transparent = false;
};

// A PNG or JPEG file's picture; null for anything else, for a file that is cut short or corrupt, for
// one whose size is beyond the surface limits and for one whose header and data disagree on the size.
// `alpha`, when it holds at least one byte per pixel, replaces the picture's alpha channel, row by row,
// and makes it transparent.
std::optional<DecodedImage> decodeImageFile(const uint8_t* bytes, size_t length, const uint8_t* alpha,
                                            size_t alphaLength);

// Each decoder reads up to the image's own end and ignores whatever follows it. Null when the decoder
// reports missing or corrupt data (a JPEG that ends early is only warned about by its decoder, which
// would finish it in grey; that warning counts as damage too) or a size beyond the surface limits.
std::optional<DecodedImage> decodePng(const uint8_t* bytes, size_t length);
std::optional<DecodedImage> decodeJpeg(const uint8_t* bytes, size_t length);

} // namespace diz::bitmap
