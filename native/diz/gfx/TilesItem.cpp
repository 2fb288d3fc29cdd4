/*
 * Draws a batch of tiles from one tile sheet, and traces their rectangles for measuring and hit
 * tests. forEachTile decodes the flat number list into placed tiles and skips bad records. Both
 * draw and trace use placeTile to set each tile's matrix, so drawn pixels and traced rectangles
 * use the same placement. Tinted tiles are painted from a separate copy whose colour channels are
 * scaled.
 */
#include "gfx/TilesItem.h"
#include <algorithm>
#include <cmath>

namespace diz::gfx {

TilesItem::TilesItem(std::shared_ptr<tilesheet::TileSheet> sheet, std::vector<double> data, int32_t flags)
    : sheet_(std::move(sheet)), data_(std::move(data)), flags_(flags) {}

template <class Visit> void TilesItem::forEachTile(Visit visit) const {
    // Each record is x, y and tile number, followed by one slot per set flag, in the order scale,
    // rotation, red, green, blue, alpha. For example, flags 1|8 give a stride of 5: x, y, id,
    // scale, alpha.
    size_t stride = 3 + (flags_ & TileScale ? 1 : 0) + (flags_ & TileRotation ? 1 : 0) +
                    (flags_ & TileRgb ? 3 : 0) + (flags_ & TileAlpha ? 1 : 0);
    const auto& tiles = sheet_->tiles();
    for (size_t at = 0; at + stride <= data_.size(); at += stride) {
        const double* v = &data_[at];
        double id = v[2];
        // The test is written negated so that a NaN tile number fails it and is skipped. A
        // fractional number is truncated by the cast below.
        if (!(id >= 0 && id < static_cast<double>(tiles.size()))) continue;
        // Values the flags leave out default to scale 1, no rotation, colour multipliers of 1 and
        // alpha 1.
        Placed p{&tiles[static_cast<size_t>(id)], v[0], v[1], 1, 0, 1, 1, 1, 1};
        size_t next = 3;
        if (flags_ & TileScale) p.scale = v[next++];
        if (flags_ & TileRotation) p.rotation = v[next++];
        if (flags_ & TileRgb) {
            p.red = v[next++];
            p.green = v[next++];
            p.blue = v[next++];
        }
        if (flags_ & TileAlpha) p.alpha = v[next++];
        // A non-finite position, scale or angle, or a zero scale, drops the tile. Alpha is checked
        // later, when the tile is drawn.
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.scale) && p.scale != 0 &&
            std::isfinite(p.rotation))
            visit(p);
    }
}

// Leaves the context's matrix mapping the tile's own pixels (top-left at 0, 0) into place.
void TilesItem::placeTile(cairo_t* cr, const Placed& p) const {
    // In this order the tile's centre lands on (x, y), and scaling and rotation pivot about it.
    // For example, a 20-wide tile with centre (10, 10) placed at x 100 spans 90 to 110 when
    // unscaled.
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, p.rotation);
    cairo_scale(cr, p.scale, p.scale);
    cairo_translate(cr, -p.tile->centre.x, -p.tile->centre.y);
}

namespace {

// The tile's pixels with each colour channel multiplied, as a new image the caller destroys.
cairo_surface_t* tinted(cairo_surface_t* image, const nodes::Rect& r, double red, double green, double blue) {
    // A tile reaches no further than the image, whatever its rectangle says.
    auto side = [](double v, int limit) {
        // Sizes of zero or below give 0, and larger ones are capped at the image size. For
        // example, width 300 on a 256-wide image gives 256.
        return v > 0 ? static_cast<int>(std::min(v, static_cast<double>(limit))) : 0;
    };
    int w = side(r.width, cairo_image_surface_get_width(image));
    int h = side(r.height, cairo_image_surface_get_height(image));
    // An empty tile still gets a 1 by 1 image, which the loops below leave untouched.
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1));
    cairo_t* cr = cairo_create(copy);
    // Offsetting the source by the tile's top-left corner copies that rectangle to the new image's
    // origin.
    cairo_set_source_surface(cr, image, -r.x, -r.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Flushing before touching pixels directly, and marking the image dirty afterwards, keep
    // Cairo's view of the pixels in step.
    cairo_surface_flush(copy);
    // Each multiplier becomes a fixed-point factor from 0 to 256. For example, red 0.5 gives 128,
    // and channel 200 becomes 200*128>>8 = 100.
    auto factor = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 256); };
    uint32_t fr = factor(red), fg = factor(green), fb = factor(blue);
    unsigned char* data = cairo_image_surface_get_data(copy);
    int stride = cairo_image_surface_get_stride(copy);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            // Alpha is kept and only the colour channels are scaled down. Since the pixels are
            // premultiplied, each channel stays at or below alpha.
            row[x] = (p & 0xFF000000u) | (((p >> 16 & 0xFF) * fr >> 8) << 16) |
                     (((p >> 8 & 0xFF) * fg >> 8) << 8) | ((p & 0xFF) * fb >> 8);
        }
    }
    cairo_surface_mark_dirty(copy);
    return copy;
}

} // namespace

void TilesItem::draw(cairo_t* cr, const nodes::RenderState&) const {
    const bitmap::Surface* surface = sheet_->surface();
    if (!surface) return;
    // One smoothing setting applies to the whole batch.
    cairo_filter_t filter = flags_ & TileSmooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST;
    forEachTile([&](const Placed& p) {
        const nodes::Rect& r = p.tile->rect;
        cairo_save(cr);
        placeTile(cr, p);
        bool tint = p.red != 1 || p.green != 1 || p.blue != 1;
        cairo_surface_t* pixels =
            tint ? tinted(surface->image(), r, p.red, p.green, p.blue) : surface->image();
        // A tinted copy already starts at the tile's top-left corner, so it needs no offset. The
        // sheet's own image is shifted by the tile's corner instead.
        cairo_set_source_surface(cr, pixels, tint ? 0 : -r.x, tint ? 0 : -r.y);
        cairo_pattern_set_filter(cairo_get_source(cr), filter);
        cairo_rectangle(cr, 0, 0, r.width, r.height);
        // Clipping to the tile rectangle stops neighbouring pixels of the sheet, or of the padded
        // copy, from showing.
        cairo_clip(cr);
        // A non-finite alpha draws the tile opaque, and any other alpha is clamped to 0 to 1.
        cairo_paint_with_alpha(cr, std::isfinite(p.alpha) ? std::clamp(p.alpha, 0.0, 1.0) : 1.0);
        // This drops the reference that tinted returned. The source pattern keeps its own
        // reference until restore.
        if (tint) cairo_surface_destroy(pixels);
        cairo_restore(cr);
    });
}

void TilesItem::trace(cairo_t* cr) const {
    // The winding rule lets overlapping tile rectangles combine instead of cancelling, unlike a
    // fill's even-odd rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    forEachTile([&](const Placed& p) {
        // Each rectangle is added under its tile's matrix, then the caller's matrix is put back
        // before the next tile, so the path keeps the placed rectangles.
        cairo_matrix_t saved;
        cairo_get_matrix(cr, &saved);
        placeTile(cr, p);
        cairo_rectangle(cr, 0, 0, p.tile->rect.width, p.tile->rect.height);
        cairo_set_matrix(cr, &saved);
    });
}

} // namespace diz::gfx
