#pragma once
// Baseline JPEG of an opaque picture, and its decoding with the same library the program decodes with.
#include "Picture.h"
#include <cstdint>
#include <vector>

namespace assetgen {

std::vector<uint8_t> encodeJpeg(const Canvas& canvas, int quality);
// The pixels as the program will read them from the file, opaque.
Picture decodeJpeg(const std::vector<uint8_t>& bytes, std::string id);

} // namespace assetgen
