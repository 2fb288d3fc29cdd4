/*
 * Makes a surface only for sizes within the limits, and deletes it again, returning null, when
 * Cairo could not make its image.
 */
#include "bitmap/SurfaceFactory.h"

namespace diz::bitmap {

Surface* createSurface(int32_t width, int32_t height, bool transparent) {
    if (!acceptableSize(width, height)) return nullptr;
    auto* surface = new Surface(width, height, transparent);
    if (cairo_surface_status(surface->image()) != CAIRO_STATUS_SUCCESS) {
        delete surface;
        return nullptr;
    }
    return surface;
}

} // namespace diz::bitmap
