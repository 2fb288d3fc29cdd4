/*
 * Loads a PNG through libpng's simplified API into one 32-bit value per pixel and answers single
 * pixels at fractional coordinates. markOf reads a picture's marker pixel from a JSON list found
 * beside the tests.
 */
#include "Shot.h"
#include "ZeltrinRun.h"
#include "support/FileText.h"
#include "support/Json.h"
#include <cmath>
#include <png.h>

namespace e2e {

Shot::Shot(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // On any read failure the fields keep their defaults, which empty() reports as an empty shot.
    if (!png_image_begin_read_from_file(&image, path.c_str())) return;
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(image.width * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return;
    }
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_ = std::move(pixels);
}

uint32_t Shot::at(double x, double y) const {
    // Coordinates are floored, so 10.9 reads column 10, while -0.2 falls outside and gives 0.
    const auto col = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
    if (col < 0 || row < 0 || col >= width_ || row >= height_) return 0;
    return pixels_[static_cast<size_t>(row) * width_ + col];
}

Mark markOf(const std::string& image) {
    testing_json::Json marks =
        testing_json::JsonReader::parse(support::fileText(ZeltrinRun::besideTests("assets/marks.json")));
    const testing_json::Json& mark = marks[image];
    return {static_cast<int>(mark["x"].number), static_cast<int>(mark["y"].number),
            static_cast<uint32_t>(mark["argb"].number)};
}

} // namespace e2e
