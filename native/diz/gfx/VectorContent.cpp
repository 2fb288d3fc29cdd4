/*
 * Records drawing commands as an ordered list of draw items, which draw replays each frame and
 * which bounds, hit and pixelSourceVersion also fold over. Path commands feed both the open fill
 * and the open stroke, and pen_ tracks where the last one ended, so a new fill or stroke starts
 * there. A stroke item is created only at the first drawn segment, with a copy of the line style
 * then in force. A new fill, a style or paint change and addItem close it, so later lines form a
 * new item above whatever was pushed in between.
 */
#include "gfx/VectorContent.h"
#include "gfx/Scratch.h"
#include "gfx/ShapeItems.h"
#include "nodes/Node.h"
#include <algorithm>
#include <cmath>

namespace diz::gfx {

using nodes::Point;

namespace {

bool finite(Point p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The control-point distance that makes a cubic curve follow a quarter ellipse closely.
constexpr double kappa = 0.5522847498;

} // namespace

// Each item draws between save and restore on a fresh path, so its clip, transform or leftover
// path cannot reach the next item.
void VectorContent::draw(cairo_t* cr, const nodes::RenderState& state) {
    for (const auto& item : items_) {
        cairo_save(cr);
        cairo_new_path(cr);
        item->draw(cr, state);
        cairo_restore(cr);
    }
}

nodes::Box VectorContent::bounds() const {
    nodes::Box box;
    for (const auto& item : items_)
        box.add(extentOf(*item));
    return box;
}

bool VectorContent::hit(double x, double y) const {
    return std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return covers(*item, x, y); });
}

// The newest version among the items, or 0 when there are none.
uint64_t VectorContent::pixelSourceVersion() const {
    uint64_t newest = 0;
    for (const auto& item : items_)
        newest = std::max(newest, item->pixelSourceVersion());
    return newest;
}

void VectorContent::changed() {
    contentChanged();
}

// The pen returns to the default point and no line style remains, so lines are not drawn until a
// style is set again.
void VectorContent::clear() {
    items_.clear();
    openFill_ = nullptr;
    openStroke_ = nullptr;
    fillPaint_ = nullptr;
    line_.reset();
    pen_ = {};
    imageSource_ = nullptr;
    imagePaint_ = nullptr;
    changed();
}

void VectorContent::beginFill(Paint paint) {
    // Ending first means a null paint still closes the fill in progress.
    endFill();
    // Lines drawn from here on belong above this fill.
    closeStroke();
    if (!paint) return;
    cairo_surface_t* image = nullptr;
    // Only the first image fill is remembered: once imageSource_ is set, later image paints leave
    // it and imagePaint_ alone.
    if (!imageSource_ && cairo_pattern_get_surface(paint.get(), &image) == CAIRO_STATUS_SUCCESS)
        if ((imageSource_ = bitmap::sourcePathOf(image))) imagePaint_ = paint;
    fillPaint_ = paint;
    openFill_ = std::make_shared<FillItem>(std::move(paint));
    openFill_->path().moveTo(pen_);
    // The fill is pushed at once, so it sits below any stroke item created after it.
    items_.push_back(openFill_);
    changed();
}

// Closes nothing else and signals no change: the open stroke keeps collecting lines.
void VectorContent::endFill() {
    openFill_ = nullptr;
    fillPaint_ = nullptr;
}

void VectorContent::setLineStyle(std::optional<LineStyle> style) {
    closeStroke();
    line_ = std::move(style);
}

void VectorContent::setLinePaint(Paint paint) {
    // Without a style there is no paint to change, and the open stroke stays as it is.
    if (!line_) return;
    closeStroke();
    line_->paint = std::move(paint);
}

// Callers reach this only while line_ holds a style. The new item copies that style, so later
// style changes do not alter lines already recorded.
Path& VectorContent::strokePath() {
    if (!openStroke_) {
        openStroke_ = std::make_shared<StrokeItem>(*line_);
        openStroke_->path().moveTo(pen_);
        items_.push_back(openStroke_);
    }
    return openStroke_->path();
}

// A move draws nothing, so no change is signalled and no stroke item is created.
void VectorContent::moveTo(Point p) {
    if (!finite(p)) return;
    if (openFill_) openFill_->path().moveTo(p);
    if (openStroke_) openStroke_->path().moveTo(p);
    pen_ = p;
}

void VectorContent::lineTo(Point p) {
    if (!finite(p)) return;
    if (openFill_) openFill_->path().lineTo(p);
    if (line_) strokePath().lineTo(p);
    pen_ = p;
    changed();
}

void VectorContent::curveTo(Point control, Point anchor) {
    if (!finite(control) || !finite(anchor)) return;
    // Raises the quadratic to a cubic: each control lies two thirds of the way from an end to the
    // quadratic's control. Pen (0,0), control (3,3) and anchor (6,0) give c1 (2,2) and c2 (4,2).
    Point c1{pen_.x + 2.0 / 3 * (control.x - pen_.x), pen_.y + 2.0 / 3 * (control.y - pen_.y)};
    Point c2{anchor.x + 2.0 / 3 * (control.x - anchor.x), anchor.y + 2.0 / 3 * (control.y - anchor.y)};
    if (openFill_) openFill_->path().curveTo(c1, c2, anchor);
    if (line_) strokePath().curveTo(c1, c2, anchor);
    pen_ = anchor;
    changed();
}

void VectorContent::arcTo(Point corner, Point anchor) {
    if (!finite(corner) || !finite(anchor)) return;
    // Pen (10,0), corner (10,10) and anchor (0,10) give c1 (10, 5.52) and c2 (5.52, 10), a quarter
    // circle of radius 10 around (0,0).
    Point c1{pen_.x + kappa * (corner.x - pen_.x), pen_.y + kappa * (corner.y - pen_.y)};
    Point c2{anchor.x + kappa * (corner.x - anchor.x), anchor.y + kappa * (corner.y - anchor.y)};
    if (openFill_) openFill_->path().curveTo(c1, c2, anchor);
    if (line_) strokePath().curveTo(c1, c2, anchor);
    pen_ = anchor;
    changed();
}

// The shape is appended whole to the open fill and stroke, and the pen moves to the shape's
// starting point. Callers check that the numbers are finite.
void VectorContent::addShape(const Path& shape, Point start) {
    if (openFill_) openFill_->path().append(shape);
    if (line_) strokePath().append(shape);
    pen_ = start;
    changed();
}

// A negative width or height just runs the outline the other way from (x, y).
void VectorContent::addRect(double x, double y, double width, double height) {
    if (!finite({x, y, width, height})) return;
    Path shape;
    shape.moveTo({x, y});
    shape.lineTo({x + width, y});
    shape.lineTo({x + width, y + height});
    shape.lineTo({x, y + height});
    shape.close();
    addShape(shape, {x, y});
}

void VectorContent::addEllipse(double x, double y, double rx, double ry) {
    if (!finite({x, y, rx, ry})) return;
    double kx = kappa * rx, ky = kappa * ry;
    Path shape;
    // Starts at the rightmost point and runs four quarter curves, each with its controls kappa
    // times the radius along the tangents.
    shape.moveTo({x + rx, y});
    shape.curveTo({x + rx, y + ky}, {x + kx, y + ry}, {x, y + ry});
    shape.curveTo({x - kx, y + ry}, {x - rx, y + ky}, {x - rx, y});
    shape.curveTo({x - rx, y - ky}, {x - kx, y - ry}, {x, y - ry});
    shape.curveTo({x + kx, y - ry}, {x + rx, y - ky}, {x + rx, y});
    shape.close();
    addShape(shape, {x + rx, y});
}

void VectorContent::addRoundRect(double x, double y, double w, double h, double cornerWidth,
                                 double cornerHeight) {
    if (!finite({x, y, w, h, cornerWidth, cornerHeight})) return;
    // Radii are half the corner size, capped at half the side: width 100 with corner width 300
    // gives rx 50.
    double rx = std::clamp(std::abs(cornerWidth) / 2, 0.0, std::abs(w) / 2);
    double ry = std::clamp(std::abs(cornerHeight) / 2, 0.0, std::abs(h) / 2);
    if (rx == 0 || ry == 0) {
        addRect(x, y, w, h);
        return;
    }
    // The radii take the signs of the sides, so the corners stay inside the rectangle: with width
    // -100, rx becomes negative and x + rx moves left towards right.
    double sx = w < 0 ? -1 : 1, sy = h < 0 ? -1 : 1;
    rx *= sx;
    ry *= sy;
    double kx = kappa * rx, ky = kappa * ry, right = x + w, bottom = y + h;
    Path shape;
    shape.moveTo({x + rx, y});
    shape.lineTo({right - rx, y});
    shape.curveTo({right - rx + kx, y}, {right, y + ry - ky}, {right, y + ry});
    shape.lineTo({right, bottom - ry});
    shape.curveTo({right, bottom - ry + ky}, {right - rx + kx, bottom}, {right - rx, bottom});
    shape.lineTo({x + rx, bottom});
    shape.curveTo({x + rx - kx, bottom}, {x, bottom - ry + ky}, {x, bottom - ry});
    shape.lineTo({x, y + ry});
    shape.curveTo({x, y + ry - ky}, {x + rx - kx, y}, {x + rx, y});
    shape.close();
    addShape(shape, {x + rx, y});
}

void VectorContent::addItem(std::shared_ptr<DrawItem> item) {
    // A batch drawn now shows above the lines drawn so far.
    closeStroke();
    items_.push_back(std::move(item));
    changed();
}

} // namespace diz::gfx
