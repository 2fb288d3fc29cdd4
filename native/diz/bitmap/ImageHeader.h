#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace diz::bitmap {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
    ImageFormat format;
    int64_t width;
    int64_t height;
};

// What an encoded file claims to be, read from its header before any decoder sees it, so that a file
// of another kind or one claiming an absurd size is turned away without decoding. Null when the bytes
// do not start like a PNG or JPEG file. Whether the rest is whole is the decoder's to say.
std::optional<ImageHeader> readImageHeader(const uint8_t* bytes, size_t length);

} // namespace diz::bitmap
