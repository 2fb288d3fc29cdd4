#pragma once
#include "gfx/DrawItem.h"
#include "gfx/LineStyle.h"
#include <optional>
#include <vector>

namespace diz::gfx {

// Triangles over a list of x, y vertices, taken three at a time through the index list (or in order
// without one). With a bitmap fill and texture coordinates (u, v per vertex, 0 to 1 across the
// bitmap, optionally with a third value per vertex that is not used) each triangle shows its part of
// the bitmap; otherwise it is filled with the current fill. Culling -1 drops triangles wound
// counter-clockwise on the screen, 1 those wound clockwise.
class TrianglesItem final : public DrawItem {
public:
    TrianglesItem(std::vector<double> vertices, std::vector<int32_t> indices, std::vector<double> uvt,
                  int32_t culling, Paint fill, std::optional<LineStyle> line);
    void draw(cairo_t* cr, const nodes::RenderState& state) const override;
    void trace(cairo_t* cr) const override;
    uint64_t pixelSourceVersion() const override;

private:
    template <class Visit> void forEachTriangle(Visit visit) const;

    std::vector<double> vertices_;
    std::vector<int32_t> indices_;
    std::vector<double> uvt_;
    int32_t culling_;
    Paint fill_;
    std::optional<LineStyle> line_;
};

// Square dots of one size centred on x, y pairs, each in its own ARGB colour or the default one.
class PointsItem final : public DrawItem {
public:
    PointsItem(std::vector<double> points, std::vector<int32_t> colours, int32_t defaultColour, double size);
    void draw(cairo_t* cr, const nodes::RenderState& state) const override;
    void trace(cairo_t* cr) const override;

private:
    std::vector<double> points_;
    std::vector<int32_t> colours_;
    int32_t defaultColour_;
    double size_;
};

} // namespace diz::gfx
