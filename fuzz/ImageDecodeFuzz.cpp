// Arbitrary bytes as an image file, decoded alone and with an alpha plane one byte short of the picture
// and exactly as long as it: each decode refuses the file or gives a picture within the surface limits,
// and the plane changes the alpha and nothing else, only when it is long enough.
#include "Require.h"
#include "bitmap/ImageDecode.h"
#include "bitmap/ImageHeader.h"
#include "bitmap/SurfaceLimits.h"
#include <vector>

using namespace diz::bitmap;
using fuzz::require;

namespace {

// Pictures beyond this run the same code as smaller ones, only slower, so they are not decoded here.
constexpr int64_t largestFuzzedPixels = int64_t(1) << 22;

// A plane of exactly `count` bytes in a block of its own, so that a read past its end is caught.
std::vector<uint8_t> alphaPlane(const uint8_t* data, size_t size, size_t count) {
    std::vector<uint8_t> plane(count);
    for (size_t i = 0; i < count; ++i)
        plane[i] = data[i % size] ^ static_cast<uint8_t>(i);
    return plane;
}

std::optional<DecodedImage> decode(const uint8_t* data, size_t size, const std::vector<uint8_t>& plane) {
    return decodeImageFile(data, size, plane.data(), plane.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto header = readImageHeader(data, size);
    if (header && acceptableSize(header->width, header->height) &&
        header->width * header->height > largestFuzzedPixels)
        return 0;
    auto image = decodeImageFile(data, size, nullptr, 0);
    if (!image) return 0;
    size_t count = image->pixels.size();
    require(acceptableSize(image->width, image->height) && count == size_t(image->width) * image->height);
    if (!image->transparent)
        for (uint32_t pixel : image->pixels)
            require(pixel >> 24 == 0xFF);

    auto ignored = decode(data, size, alphaPlane(data, size, count - 1));
    require(ignored && ignored->pixels == image->pixels && ignored->transparent == image->transparent);

    std::vector<uint8_t> plane = alphaPlane(data, size, count);
    auto replaced = decode(data, size, plane);
    require(replaced && replaced->transparent && replaced->pixels.size() == count);
    for (size_t i = 0; i < count; ++i)
        require(replaced->pixels[i] == ((image->pixels[i] & 0xFFFFFF) | uint32_t(plane[i]) << 24));
    return 0;
}
