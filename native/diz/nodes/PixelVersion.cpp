#include "nodes/PixelVersion.h"
#include "nodes/Node.h"

namespace diz::nodes {

namespace {

// The version rides on the image itself, so it lives exactly as long as the pixels do.
static_assert(sizeof(void*) >= sizeof(uint64_t));
cairo_user_data_key_t versionKey;
uint64_t latest = 0;

} // namespace

void pixelsChanged(cairo_surface_t* image) {
    cairo_surface_set_user_data(image, &versionKey, reinterpret_cast<void*>(static_cast<uintptr_t>(++latest)),
                                nullptr);
    markSceneChanged();
}

uint64_t pixelVersion(cairo_surface_t* image) {
    return reinterpret_cast<uintptr_t>(cairo_surface_get_user_data(image, &versionKey));
}

uint64_t latestPixelVersion() {
    return latest;
}

} // namespace diz::nodes
