#include "window/FramePresenter.h"
#include "window/StageView.h"
#include <algorithm>

namespace diz::window {

using nodes::PixelRect;

std::vector<PixelRect> uploadAreas(const std::vector<PixelRect>& damage, int32_t width, int32_t height,
                                   bool whole) {
    if (width <= 0 || height <= 0) return {};
    if (whole) return {{0, 0, width, height}};
    std::vector<PixelRect> areas;
    for (const PixelRect& r : damage) {
        int32_t left = std::max(r.x, 0), top = std::max(r.y, 0);
        int32_t right = std::min(r.right(), width), bottom = std::min(r.bottom(), height);
        if (right > left && bottom > top) areas.push_back({left, top, right - left, bottom - top});
    }
    return areas;
}

FramePresenter::~FramePresenter() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool FramePresenter::present(cairo_surface_t* frame, const std::vector<PixelRect>& damage) {
    if (damage.empty() && !repaint_) return false;
    // Before the first frame is drawn there is nothing to copy, and the window shows white.
    if (texture_ || !damage.empty()) upload(frame, damage);
    repaint_ = false;
    show();
    return true;
}

void FramePresenter::upload(cairo_surface_t* frame, const std::vector<PixelRect>& damage) {
    cairo_surface_flush(frame);
    int32_t width = cairo_image_surface_get_width(frame), height = cairo_image_surface_get_height(frame);
    bool whole = repaint_;
    if (!texture_ || width != textureWidth_ || height != textureHeight_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width,
                                     height);
        textureWidth_ = width;
        textureHeight_ = height;
        whole = true;
        // Scaled to the window, the frame is filtered smoothly; at its own size it is copied as it is.
        if (texture_) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    if (!texture_) return;
    const unsigned char* pixels = cairo_image_surface_get_data(frame);
    int stride = cairo_image_surface_get_stride(frame);
    for (const PixelRect& r : uploadAreas(damage, width, height, whole)) {
        SDL_Rect area = {r.x, r.y, r.width, r.height};
        SDL_UpdateTexture(texture_, &area, pixels + size_t(r.y) * stride + size_t(r.x) * 4, stride);
    }
}

// The whole window is drawn for every present, as what a presented back buffer keeps is undefined: the
// frame scaled into its view, black bars beside it.
void FramePresenter::show() {
    if (texture_) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        const SDL_Rect view = stageView(textureWidth_, textureHeight_, width, height);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &view);
    } else {
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderPresent(renderer_);
}

} // namespace diz::window
