#pragma once
#include "bitmap/Surface.h"
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace diz::bitmap {

// A new surface holding the picture `decodeImageFile` makes of the bytes (and the alpha plane); null
// where that gives none or the surface cannot be made.
Surface* decodeImage(const uint8_t* bytes, size_t length, const uint8_t* alpha = nullptr,
                     size_t alphaLength = 0);

// The surface as a "png" or "jpg" file (quality 0 to 1 for JPEG); empty for another format name or
// when encoding fails.
std::vector<uint8_t> encodeImage(const Surface& surface, std::string_view format, double quality);

} // namespace diz::bitmap
