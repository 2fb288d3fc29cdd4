#include "nodes/PixelVersion.h"
#include "nodes/Node.h"

namespace diz::nodes {

namespace {

// The version rides on the image itself, so it lives exactly as long as the pixels do; it is attached
// once and then only looked up, as single-pixel writes come by the million.
cairo_user_data_key_t versionKey;
uint64_t latest = 0;

void forget(void* version) {
    delete static_cast<uint64_t*>(version);
}

} // namespace

void pixelsChanged(cairo_surface_t* image) {
    auto* version = static_cast<uint64_t*>(cairo_surface_get_user_data(image, &versionKey));
    if (!version) {
        version = new uint64_t(0);
        if (cairo_surface_set_user_data(image, &versionKey, version, &forget) != CAIRO_STATUS_SUCCESS) {
            delete version;
            version = nullptr;
        }
    }
    ++latest;
    if (version) *version = latest;
    markSceneChanged();
}

uint64_t pixelVersion(cairo_surface_t* image) {
    auto* version = static_cast<uint64_t*>(cairo_surface_get_user_data(image, &versionKey));
    return version ? *version : 0;
}

uint64_t latestPixelVersion() {
    return latest;
}

} // namespace diz::nodes
