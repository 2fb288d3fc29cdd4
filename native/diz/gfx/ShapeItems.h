#pragma once
#include "gfx/DrawItem.h"
#include "gfx/LineStyle.h"
#include "gfx/Path.h"

namespace diz::gfx {

// Everything drawn between the start and the end of one fill; overlapping parts cancel (even-odd).
class FillItem final : public DrawItem {
public:
    explicit FillItem(Paint paint) : paint_(std::move(paint)) {}
    Path& path() { return path_; }
    void draw(cairo_t* cr, const nodes::RenderState& state) const override;
    void trace(cairo_t* cr) const override;
    uint64_t pixelSourceVersion() const override { return pixelVersionOf(paint_); }

private:
    Path path_;
    Paint paint_;
};

// Lines drawn with one line style.
class StrokeItem final : public DrawItem {
public:
    explicit StrokeItem(LineStyle style) : style_(std::move(style)) {}
    Path& path() { return path_; }
    void draw(cairo_t* cr, const nodes::RenderState& state) const override;
    void trace(cairo_t* cr) const override;
    double strokeWidth() const override { return style_.widthInNodeSpace(); }
    uint64_t pixelSourceVersion() const override { return pixelVersionOf(style_.paint); }

private:
    Path path_;
    LineStyle style_;
};

} // namespace diz::gfx
