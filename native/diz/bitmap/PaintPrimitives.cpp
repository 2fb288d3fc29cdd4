// Bitmap-data primitives that change areas of pixels: fills, copies, channels, colour transforms,
// scrolling, filters, and drawing one surface into another.
#include "bitmap/Blit.h"
#include "bitmap/PixelColorTransform.h"
#include "core/Primitives.h"
#include "core/Values.h"
#include "display/BlendMode.h"
#include "display/ValueObjects.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using diz::bitmap::PixelArea;
using diz::bitmap::Surface;
using diz::bitmap::surfaceFrom;
namespace bitmap = diz::bitmap;
namespace display = diz::display;

// A value that is not a rectangle gives an empty area, so the caller has nothing to touch;
// otherwise the rectangle is rounded and cut to the surface.
PixelArea areaOf(const Surface& surface, dz_value rect) {
    auto r = display::readRect(rect);
    return r ? bitmap::clipToSurface(surface, *r) : PixelArea{};
}

// The integer position a destination point names, and where the clipped source area lands from it.
void destinationOf(dz_value rect, dz_value point, PixelArea area, int32_t& toX, int32_t& toY) {
    auto r = display::readRect(rect);
    // A null point means the origin.
    diz::nodes::Point p = dz_is_null(point) ? diz::nodes::Point{} : display::readPoint(point);
    // Non-finite coordinates count as 0, and the rest are rounded and held within a billion so the
    // cast to 32 bits cannot overflow.
    auto whole = [](double v) {
        return std::isfinite(v) ? static_cast<int32_t>(std::clamp(std::round(v), -1e9, 1e9)) : 0;
    };
    // The clipped area's offset from the requested corner is added to the point, so pixels keep
    // their place when the rectangle hangs off the source: rectangle x -5, clipped area x 0 and
    // point x 20 give toX 20 + 0 + 5 = 25.
    toX = whole(p.x) + area.x - whole(r ? r->x : 0);
    toY = whole(p.y) + area.y - whole(r ? r->y : 0);
}

// The colour is taken whole as ARGB, alpha included, and covers every pixel; a handle that names
// no surface does nothing.
dz_value clear(dz_value handle, dz_value colour) {
    if (Surface* s = surfaceFrom(handle)) bitmap::fillArea(*s, bitmap::wholeSurface(*s), dz_to_int(colour));
    return dz_null();
}

dz_value fill(dz_value handle, dz_value rect, dz_value colour, dz_value alpha) {
    // Alpha comes as its own value and replaces the colour's top byte: colour 0x123456 with alpha
    // 0x80 fills with 0x80123456.
    if (Surface* s = surfaceFrom(handle))
        bitmap::fillArea(*s, areaOf(*s, rect),
                         uint32_t(dz_to_int(alpha) & 0xFF) << 24 | (uint32_t(dz_to_int(colour)) & 0xFFFFFF));
    return dz_null();
}

dz_value copy(dz_value sourceHandle, dz_value rect, dz_value handle, dz_value point, dz_value merge) {
    const Surface* source = surfaceFrom(sourceHandle);
    Surface* target = surfaceFrom(handle);
    if (!source || !target) return dz_null();
    PixelArea area = areaOf(*source, rect);
    int32_t toX, toY;
    destinationOf(rect, point, area, toX, toY);
    bitmap::copyArea(*source, area, *target, toX, toY, dz_to_bool(merge));
    return dz_null();
}

// Channels are named by their bit: 1 red, 2 green, 4 blue, 8 alpha.
int channelShift(int32_t channel) {
    // The result is the bit position of that channel's byte in a straight 0xAARRGGBB word; -1
    // marks an unknown channel, which makes copyChannel do nothing.
    switch (channel) {
    case 1:
        return 16;
    case 2:
        return 8;
    case 4:
        return 0;
    case 8:
        return 24;
    default:
        return -1;
    }
}

dz_value copyChannel(const dz_value* args, int32_t count) {
    // Arguments in order: source, rectangle, target, point, source channel, target channel; fewer
    // than six does nothing.
    if (count < 6) return dz_null();
    const Surface* source = surfaceFrom(args[0]);
    Surface* target = surfaceFrom(args[2]);
    int from = channelShift(dz_to_int(args[4])), to = channelShift(dz_to_int(args[5]));
    if (!source || !target || from < 0 || to < 0) return dz_null();
    PixelArea area = areaOf(*source, args[1]);
    int32_t toX, toY;
    destinationOf(args[1], args[3], area, toX, toY);
    // Every source value is read before any target pixel is written, so copying a channel within
    // one surface never reads a pixel it has already changed.
    std::vector<uint32_t> values;
    values.reserve(static_cast<size_t>(std::max(0, area.width * area.height)));
    for (int32_t y = 0; y < area.height; ++y)
        for (int32_t x = 0; x < area.width; ++x)
            values.push_back(bitmap::readPixel(*source, area.x + x, area.y + y) >> from & 0xFF);
    // The values are used up in the same row-major order they were gathered.
    auto next = values.begin();
    for (int32_t y = 0; y < area.height; ++y)
        for (int32_t x = 0; x < area.width; ++x, ++next) {
            uint32_t pixel = bitmap::readPixel(*target, toX + x, toY + y);
            // Only the target channel's byte is replaced: copying red into alpha clears bits 24 to
            // 31 and puts the red byte there. Target pixels off the surface read as 0 and are not
            // written.
            bitmap::writePixel(*target, toX + x, toY + y, (pixel & ~(0xFFu << to)) | *next << to);
        }
    return dz_null();
}

dz_value colorTransform(dz_value handle, dz_value rect, dz_value transform) {
    Surface* s = surfaceFrom(handle);
    // A null transform leaves the surface as it is.
    if (!s || dz_is_null(transform)) return dz_null();
    PixelArea area = areaOf(*s, rect);
    if (area.isEmpty()) return dz_null();
    diz::nodes::ColorTransform t = display::readColorTransform(transform);
    // The pixels are changed through memory directly, so Cairo's pending drawing is flushed first.
    bitmap::beginPixelAccess(*s);
    // An opaque surface has no alpha to change, and its unused top byte is made opaque around the work.
    auto makeOpaque = [s, area] {
        for (int32_t y = area.y; y < area.y + area.height; ++y)
            for (int32_t x = area.x; x < area.x + area.width; ++x)
                bitmap::pixelRow(*s, y)[x] |= 0xFF000000u;
    };
    // The per-pixel transform divides colour by alpha. Forcing the unused top byte to 0xFF and the
    // alpha terms to identity keeps colours intact and alpha at 0xFF, where a zero top byte would
    // turn every pixel black.
    if (!s->transparent()) {
        t.alphaMultiplier = 1;
        t.alphaOffset = 0;
        makeOpaque();
    }
    // A view of just the area, so the shared per-pixel transform does the work.
    cairo_surface_t* view = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap::pixelRow(*s, area.y) + area.x), CAIRO_FORMAT_ARGB32,
        area.width, area.height, cairo_image_surface_get_stride(s->image()));
    // The view is only the area's width but keeps the whole surface's stride, so each of its rows
    // is the matching row of the area and pixels beside the area stay as they were.
    bitmap::applyColorTransform(view, t);
    // This frees only Cairo's wrapper; the pixels belong to the surface.
    cairo_surface_destroy(view);
    // Marks the surface dirty and the scene changed, so the renderer draws from the new pixels.
    bitmap::endPixelWrite(*s);
    return dz_null();
}

// Moves the picture by whole pixels; what it uncovers keeps its old pixels.
dz_value scroll(dz_value handle, dz_value x, dz_value y) {
    if (Surface* s = surfaceFrom(handle)) {
        // dx and dy are whole pixels: scrolling by (3, 0) puts old column 0 into column 3, with no
        // merging.
        int32_t dx = dz_to_int(x), dy = dz_to_int(y);
        bitmap::copyArea(*s, bitmap::wholeSurface(*s), *s, dx, dy, false);
    }
    return dz_null();
}

// No filter kinds exist yet, so a filter passes the source pixels through unchanged and covers exactly
// the source rectangle.
dz_value applyFilter(dz_value handle, dz_value sourceHandle, dz_value rect, dz_value point, dz_value) {
    // The filter argument is ignored and the copy does not merge.
    return copy(sourceHandle, rect, handle, point, dz_bool(false));
}

dz_value generateFilterRect(dz_value rect, dz_value, dz_value out) {
    // The output receives the source rectangle unchanged, matching the unfiltered copy; nothing is
    // written when the rectangle is unreadable or out is null.
    if (auto r = display::readRect(rect); r && !dz_is_null(out)) display::writeRect(out, *r);
    return dz_null();
}

// Draws a surface into another: placed by the matrix, coloured by the transform, blended by the named
// mode and clipped to the rectangle.
dz_value renderSurfaceToSurface(const dz_value* args, int32_t count) {
    // Arguments: target, source, matrix, colour transform, blend mode name, clip rectangle,
    // smoothing. Missing trailing ones read as null, giving an identity matrix, no colour
    // transform and no clip.
    auto argument = [&](int32_t i) { return i < count ? args[i] : dz_null(); };
    Surface* target = surfaceFrom(argument(0));
    const Surface* source = surfaceFrom(argument(1));
    if (!target || !source) return dz_null();
    diz::nodes::Affine m = dz_is_null(argument(2)) ? diz::nodes::Affine() : display::readMatrix(argument(2));
    // A matrix with no inverse cannot place the picture, so nothing is drawn.
    if (!m.isInvertible()) return dz_null();
    diz::nodes::ColorTransform colour;
    if (!dz_is_null(argument(3))) colour = display::readColorTransform(argument(3));
    cairo_surface_t* picture = source->image();
    // The source is flushed before Cairo reads it.
    bitmap::beginPixelAccess(*source);
    // A surface drawn into itself, or through a colour transform, is drawn from a copy.
    if (source == target || !colour.onlyAlpha()) {
        // The copy is separate memory, so drawing a surface into itself reads an unchanging
        // picture, and a colour transform changes the copy rather than the source.
        cairo_surface_t* copy =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, source->width(), source->height());
        cairo_t* cr = cairo_create(copy);
        cairo_set_source_surface(cr, source->image(), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        if (!colour.onlyAlpha()) bitmap::applyColorTransform(copy, colour);
        picture = copy;
    } else {
        // The extra reference balances the single destroy after drawing, which then frees the copy
        // or drops this reference.
        cairo_surface_reference(picture);
    }
    cairo_t* cr = cairo_create(target->image());
    // The clip is set before the matrix is applied, so it is in target coordinates.
    if (auto clip = display::readRect(argument(5))) {
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    // After this, drawing is in source coordinates, placed into the target by the matrix.
    cairo_matrix_t cm = m.toCairo();
    cairo_transform(cr, &cm);
    cairo_set_source_surface(cr, picture, 0, 0);
    // Smoothing picks Cairo's good filter; otherwise nearest-neighbour keeps pixels sharp when
    // scaled.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             dz_to_bool(argument(6)) ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // The blend mode arrives as a name and is turned into an index, then into a Cairo operator.
    cairo_set_operator(cr, display::blendOperator(display::blendModeIndex(diz::native::text(argument(4)))));
    // This second clip, in source coordinates, keeps the operator acting only where the placed
    // picture lies.
    cairo_rectangle(cr, 0, 0, source->width(), source->height());
    cairo_clip(cr);
    // An alpha-only transform becomes paint opacity clamped to 0..1, so a multiplier of 1.5 paints
    // fully opaque. Any other transform was already applied to the copy, so opacity is 1.
    cairo_paint_with_alpha(cr, colour.onlyAlpha() ? std::clamp(colour.alphaMultiplier, 0.0, 1.0) : 1.0);
    cairo_destroy(cr);
    cairo_surface_destroy(picture);
    bitmap::endPixelWrite(*target);
    return dz_null();
}

} // namespace

using diz::native::prim;

// Binds each function above to the name the program calls it by.
DIZ_PRIMITIVE_TABLE(bitmapPaint, prim<&clear>("diz_bitmap_data_clear"), prim<&fill>("diz_bitmap_data_fill"),
                    prim<&copy>("diz_bitmap_data_copy"), prim<&copyChannel>("diz_bitmap_data_copy_channel"),
                    prim<&colorTransform>("diz_bitmap_data_color_transform"),
                    prim<&scroll>("diz_bitmap_data_scroll"),
                    prim<&applyFilter>("diz_bitmap_data_apply_filter"),
                    prim<&generateFilterRect>("diz_bitmap_data_generate_filter_rect"),
                    prim<&renderSurfaceToSurface>("diz_render_surface_to_surface"))
