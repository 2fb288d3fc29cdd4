/*
 * Owns one Cairo image per surface, ARGB32 when transparent and RGB24 otherwise, which is freed
 * when the last reference goes. Each handle holds a reference, released through the handle's
 * release function. A load path is attached to the Cairo image itself, so it outlives the surface
 * object.
 */
#include "bitmap/Surface.h"
#include "core/Values.h"
#include <algorithm>

namespace diz::bitmap {

Surface::Surface(int32_t width, int32_t height, bool transparent)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), transparent_(transparent) {
    image_ =
        cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width_, height_);
}

Surface::~Surface() {
    cairo_surface_destroy(image_);
}

namespace {
const cairo_user_data_key_t sourcePathKey{};
void deletePath(void* path) {
    delete static_cast<std::string*>(path);
}
} // namespace

void Surface::setSourcePath(const std::string& path) {
    // Cairo owns the copy and frees it with deletePath; if attaching fails, it is deleted here.
    auto* kept = new std::string(path);
    if (cairo_surface_set_user_data(image_, &sourcePathKey, kept, &deletePath) != CAIRO_STATUS_SUCCESS)
        delete kept;
}

const std::string* sourcePathOf(cairo_surface_t* image) {
    return image ? static_cast<const std::string*>(cairo_surface_get_user_data(image, &sourcePathKey))
                 : nullptr;
}

void Surface::release() {
    // Deletes at zero or below; the retain in makeSurfaceHandle is the reference each new handle
    // holds.
    if (--references_ <= 0) delete this;
}

namespace {
void releaseSurface(void* pointer) {
    static_cast<Surface*>(pointer)->release();
}
} // namespace

dz_value makeSurfaceHandle(Surface* surface) {
    if (!surface) return dz_null();
    surface->retain();
    return dz_handle_new(native::SurfaceHandle, surface, &releaseSurface);
}

Surface* surfaceFrom(dz_value handle) {
    return static_cast<Surface*>(dz_handle_pointer(handle, native::SurfaceHandle));
}

} // namespace diz::bitmap
