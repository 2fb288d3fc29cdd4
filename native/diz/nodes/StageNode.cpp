/*
 * Keeps the stage's size and a lazily made ARGB32 frame image. frame() destroys and remakes that
 * image whenever its size no longer matches the stage.
 */
#include "nodes/StageNode.h"

namespace diz::nodes {

namespace {
constexpr int32_t defaultWidth = 1024;
constexpr int32_t defaultHeight = 768;
} // namespace

// Both sizes start at 0, and resize then sets them and reports the bounds change.
StageNode::StageNode(int32_t width, int32_t height) : Node(Kind::Stage), width_(0), height_(0) {
    resize(width, height);
}

StageNode::~StageNode() {
    if (frame_) cairo_surface_destroy(frame_);
}

cairo_surface_t* StageNode::frame() {
    if (frame_ && (cairo_image_surface_get_width(frame_) != width_ ||
                   cairo_image_surface_get_height(frame_) != height_)) {
        cairo_surface_destroy(frame_);
        frame_ = nullptr;
    }
    if (!frame_) frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    return frame_;
}

void StageNode::resize(int32_t width, int32_t height) {
    // If either side is zero or negative, both defaults are used: resize(0, 500) gives 1024 by
    // 768.
    bool unset = width <= 0 || height <= 0;
    width_ = unset ? defaultWidth : width;
    height_ = unset ? defaultHeight : height;
    boundsChanged();
    changed();
}

} // namespace diz::nodes
