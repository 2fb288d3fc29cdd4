/*
 * Reads the root window of an X display with XGetImage, turns each pixel into 8-bit red, green and
 * blue using the image's channel masks, and writes the result as a PNG with libpng. writeScreenPng
 * does the capture and the conversion into one row-major byte buffer; writePng owns the file and
 * the libpng structures and writes that buffer row by row.
 */
#include "ScreenImage.h"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <memory>
#include <png.h>
#include <vector>

namespace desktop {

namespace {

// The 8-bit value of a colour channel given by its mask in a pixel.
png_byte channel(unsigned long pixel, unsigned long mask) {
    // A channel the visual does not have reads as 0.
    if (mask == 0) return 0;
    int shift = 0;
    // The shift finds the mask's lowest set bit and maximum is the channel's full value. For the
    // mask 0xF800, the shift is 11 and maximum is 31, so a value of 16 becomes 16 * 255 / 31 =
    // 131; for 0xFF0000 the value is kept as it is.
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long maximum = mask >> shift;
    return png_byte(((pixel & mask) >> shift) * 255 / maximum);
}

bool writePng(const std::string& path, int width, int height, const std::vector<png_byte>& rgb) {
    // The file is closed on every return, including one after a libpng error.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp returns non-zero when a later libpng call reports an error by jumping back here, and
    // the function then frees the structures and returns false.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgb.data() + size_t(y) * width * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writeScreenPng(Display* display, const std::string& path) {
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    XImage* image = XGetImage(display, RootWindow(display, screen), 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return false;
    std::vector<png_byte> rgb(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Pixel (x, y) starts (y * width + x) * 3 bytes in; on a 1024-wide screen, (2, 1)
            // starts at byte 3078.
            png_byte* out = rgb.data() + (size_t(y) * width + x) * 3;
            out[0] = channel(pixel, image->red_mask);
            out[1] = channel(pixel, image->green_mask);
            out[2] = channel(pixel, image->blue_mask);
        }
    // Freed before writing, because the buffer already holds everything needed.
    XDestroyImage(image);
    return writePng(path, width, height, rgb);
}

} // namespace desktop
