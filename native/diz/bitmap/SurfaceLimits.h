#pragma once
#include <cstdint>

namespace diz::bitmap {

// The largest surface the library makes: big enough for any screen or sheet, small enough that a bad
// size cannot ask for gigabytes. Decoders check a file's size against these before decoding it.
constexpr int32_t maxSurfaceSide = 16384;
constexpr int64_t maxSurfacePixels = int64_t(1) << 26;

constexpr bool acceptableSize(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= maxSurfaceSide && height <= maxSurfaceSide &&
           width * height <= maxSurfacePixels;
}

} // namespace diz::bitmap
