/*
 * Draws the two vertex-list items: triangles, which may be textured from a bitmap fill and
 * outlined, and points, drawn as filled squares. forEachTriangle turns vertices, indices and uv
 * coordinates into three corners per triangle. It skips triangles with out-of-range indices,
 * non-finite positions or a culled winding. Both draw and trace go through it, so drawing and
 * tracing see the same triangles.
 */
#include "gfx/MeshItems.h"
#include <algorithm>
#include <cmath>

namespace diz::gfx {

namespace {

struct Corner {
    double x, y, u, v;
};

// The map from bitmap pixels to node space that carries a triangle's texture corners onto its corners.
std::optional<nodes::Affine> textureToNode(const Corner (&c)[3], double width, double height) {
    // Maps unit steps along the two triangle edges to the matching uv edges in bitmap pixels. Its
    // inverse, followed by the shape map, carries bitmap pixels onto node space. Coincident or
    // collinear uv corners leave no inverse and give an empty result.
    nodes::Affine texture{(c[1].u - c[0].u) * width,
                          (c[1].v - c[0].v) * height,
                          (c[2].u - c[0].u) * width,
                          (c[2].v - c[0].v) * height,
                          c[0].u * width,
                          c[0].v * height};
    auto inverse = texture.inverse();
    if (!inverse) return std::nullopt;
    nodes::Affine shape{c[1].x - c[0].x, c[1].y - c[0].y, c[2].x - c[0].x, c[2].y - c[0].y, c[0].x, c[0].y};
    return shape * *inverse;
}

} // namespace

TrianglesItem::TrianglesItem(std::vector<double> vertices, std::vector<int32_t> indices,
                             std::vector<double> uvt, int32_t culling, Paint fill,
                             std::optional<LineStyle> line)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), uvt_(std::move(uvt)), culling_(culling),
      fill_(std::move(fill)), line_(std::move(line)) {}

template <class Visit> void TrianglesItem::forEachTriangle(Visit visit) const {
    size_t vertexCount = vertices_.size() / 2;
    // Three values per vertex mean u, v, t with t unused. Otherwise two values per vertex are
    // read.
    size_t uvStride = uvt_.size() >= vertexCount * 3 && vertexCount ? 3 : 2;
    bool textured = vertexCount && uvt_.size() >= vertexCount * 2;
    // Without indices, vertices are taken three at a time in order, and one or two left-over
    // vertices are ignored.
    size_t cornerCount = indices_.empty() ? vertexCount : indices_.size();
    for (size_t t = 0; t + 3 <= cornerCount; t += 3) {
        Corner c[3];
        bool usable = true;
        for (int k = 0; k < 3; ++k) {
            int64_t i = indices_.empty() ? static_cast<int64_t>(t + k) : indices_[t + k];
            if (i < 0 || static_cast<size_t>(i) >= vertexCount) {
                usable = false;
                break;
            }
            c[k] = {vertices_[2 * i], vertices_[2 * i + 1], textured ? uvt_[uvStride * i] : 0,
                    textured ? uvt_[uvStride * i + 1] : 0};
            usable = usable && std::isfinite(c[k].x) && std::isfinite(c[k].y);
        }
        if (!usable) continue;
        // This is the cross product of the two edges. For example, corners (0,0), (1,0), (0,1)
        // give 1, and that triangle is skipped when culling_ is positive.
        double winding = (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[1].y - c[0].y) * (c[2].x - c[0].x);
        if ((culling_ < 0 && winding < 0) || (culling_ > 0 && winding > 0)) continue;
        visit(c, textured);
    }
}

uint64_t TrianglesItem::pixelSourceVersion() const {
    // An item without a line counts 0 for it, so only the fill's version is used.
    return std::max(pixelVersionOf(fill_), line_ ? pixelVersionOf(line_->paint) : 0);
}

void TrianglesItem::draw(cairo_t* cr, const nodes::RenderState& state) const {
    cairo_surface_t* bitmap = nullptr;
    // The bitmap stays null when the fill has no surface, and triangles then fill with the pattern
    // as it is.
    if (fill_) cairo_pattern_get_surface(fill_.get(), &bitmap);
    forEachTriangle([&](const Corner(&c)[3], bool textured) {
        auto outline = [&] {
            cairo_move_to(cr, c[0].x, c[0].y);
            cairo_line_to(cr, c[1].x, c[1].y);
            cairo_line_to(cr, c[2].x, c[2].y);
            cairo_close_path(cr);
        };
        if (fill_) {
            cairo_save(cr);
            outline();
            std::optional<nodes::Affine> map;
            if (bitmap && textured)
                map = textureToNode(c, cairo_image_surface_get_width(bitmap),
                                    cairo_image_surface_get_height(bitmap));
            if (map) {
                cairo_pattern_t* piece = cairo_pattern_create_for_surface(bitmap);
                // Cairo pattern matrices map node space into pattern space, so the bitmap-to-node
                // map is inverted.
                cairo_matrix_t m = map->inverse()->toCairo();
                cairo_pattern_set_matrix(piece, &m);
                cairo_pattern_set_extend(piece, CAIRO_EXTEND_PAD);
                // The piece pads at its edges and takes the fill's filter, so each triangle is
                // sampled the way the whole fill would be.
                cairo_pattern_set_filter(piece, cairo_pattern_get_filter(fill_.get()));
                cairo_set_source(cr, piece);
                cairo_pattern_destroy(piece);
            } else {
                cairo_set_source(cr, fill_.get());
            }
            cairo_fill(cr);
            cairo_restore(cr);
        }
        if (line_) {
            cairo_save(cr);
            outline();
            // Each triangle is stroked on its own, so an edge shared by two triangles is stroked
            // twice.
            line_->stroke(cr, state);
            cairo_restore(cr);
        }
    });
}

void TrianglesItem::trace(cairo_t* cr) const {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    forEachTriangle([&](const Corner(&c)[3], bool) {
        cairo_move_to(cr, c[0].x, c[0].y);
        cairo_line_to(cr, c[1].x, c[1].y);
        cairo_line_to(cr, c[2].x, c[2].y);
        cairo_close_path(cr);
    });
}

PointsItem::PointsItem(std::vector<double> points, std::vector<int32_t> colours, int32_t defaultColour,
                       double size)
    : points_(std::move(points)), colours_(std::move(colours)), defaultColour_(defaultColour),
      size_(std::isfinite(size) && size > 0 ? size : 1) {}

void PointsItem::draw(cairo_t* cr, const nodes::RenderState&) const {
    for (size_t i = 0; i + 1 < points_.size(); i += 2) {
        if (!std::isfinite(points_[i]) || !std::isfinite(points_[i + 1])) continue;
        // Points without their own colour use the default. The top byte is alpha: for example,
        // 0x80FF0000 draws red at 128/255.
        uint32_t c = static_cast<uint32_t>(i / 2 < colours_.size() ? colours_[i / 2] : defaultColour_);
        cairo_set_source_rgba(cr, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                              (c >> 24) / 255.0);
        // Each point is a square of side size_ centred on it, in node space.
        cairo_rectangle(cr, points_[i] - size_ / 2, points_[i + 1] - size_ / 2, size_, size_);
        cairo_fill(cr);
    }
}

void PointsItem::trace(cairo_t* cr) const {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (size_t i = 0; i + 1 < points_.size(); i += 2)
        if (std::isfinite(points_[i]) && std::isfinite(points_[i + 1]))
            cairo_rectangle(cr, points_[i] - size_ / 2, points_[i + 1] - size_ / 2, size_, size_);
}

} // namespace diz::gfx
