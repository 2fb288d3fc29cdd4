#pragma once
#include "nodes/DamageRegion.h"
#include <SDL.h>
#include <cairo.h>
#include <vector>

// Shows the stage's frame image through a texture of the same size, scaled to fill the window as far as
// its proportions allow (StageView). Only what changed is copied into the texture, and a frame that
// changed nothing is not shown at all, unless the window asked to be painted again.
namespace diz::window {

// The parts of a frame of `width` by `height` to copy into a texture that already holds the frame
// before: the changed rectangles cut to the frame, or the whole frame when `whole`.
std::vector<nodes::PixelRect> uploadAreas(const std::vector<nodes::PixelRect>& damage, int32_t width,
                                          int32_t height, bool whole);

class FramePresenter {
public:
    explicit FramePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FramePresenter();
    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    // The window was uncovered or resized: the next present copies and shows the whole frame.
    void repaint() { repaint_ = true; }
    bool needsRepaint() const { return repaint_; }
    // Copies `damage` of the frame (all of it when the texture is new) and shows it; answers whether
    // anything was shown. Until a frame with damage arrives the window shows white, and `frame` may
    // be null.
    bool present(cairo_surface_t* frame, const std::vector<nodes::PixelRect>& damage);

private:
    void upload(cairo_surface_t* frame, const std::vector<nodes::PixelRect>& damage);
    void show();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int32_t textureWidth_ = 0;
    int32_t textureHeight_ = 0;
    bool repaint_ = true;
};

} // namespace diz::window
