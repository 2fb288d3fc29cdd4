#pragma once
// A bitmap surface: an ARGB32 image (premultiplied, as Cairo keeps it) that bitmap data owns, that
// bitmap fills draw from and that display objects can be drawn into. Reference-counted like nodes:
// each handle and each fill that uses it keeps one reference.
#include "core/PlainMemory.h"
#include "dizrt/native.h"
#include <cairo.h>
#include <cstdint>
#include <string>

namespace diz::bitmap {

class Surface : public core::PlainMemory {
public:
    // A surface of at least 1 by 1 pixels; `transparent` false means the alpha channel is ignored.
    Surface(int32_t width, int32_t height, bool transparent);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void retain() { ++references_; }
    void release();

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool transparent() const { return transparent_; }
    cairo_surface_t* image() const { return image_; }
    // The path the pixels were loaded from, exactly as the program passed it.
    void setSourcePath(const std::string& path);

private:
    cairo_surface_t* image_;
    int32_t width_;
    int32_t height_;
    bool transparent_;
    int32_t references_ = 0;
};

// The load path of an image's pixels, or null when they were not loaded from a file. It is kept with
// the pixels themselves, so a bitmap fill that outlives its surface still knows it.
const std::string* sourcePathOf(cairo_surface_t* image);

dz_value makeSurfaceHandle(Surface* surface);
// The surface a handle names, or null for null or a handle of another kind.
Surface* surfaceFrom(dz_value handle);

} // namespace diz::bitmap
