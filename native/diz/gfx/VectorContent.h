#pragma once
// The vector drawing of one node: what the drawing primitives record, drawn in order every frame.
//
// A fill collects every outline drawn until it ends or another fill begins, and is painted below the
// lines drawn while it was open. Lines are stroked with the line style in force when each was drawn;
// changing the style starts a new batch of lines. The pen is where the last outline ended.
#include "gfx/DrawItem.h"
#include "gfx/LineStyle.h"
#include "gfx/Path.h"
#include "nodes/NodeContent.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace diz::gfx {

class FillItem;
class StrokeItem;

class VectorContent final : public nodes::NodeContent {
public:
    void draw(cairo_t* cr, const nodes::RenderState& state) override;
    nodes::Box bounds() const override;
    bool hit(double x, double y) const override;
    uint64_t pixelSourceVersion() const override;

    void clear();
    // A null paint ends the fill in progress and starts none.
    void beginFill(Paint paint);
    void endFill();
    // No style: lines are not drawn.
    void setLineStyle(std::optional<LineStyle> style);
    void setLinePaint(Paint paint);

    // Points that are not finite numbers are ignored, with everything that uses them.
    void moveTo(nodes::Point p);
    void lineTo(nodes::Point p);
    // A quadratic curve through the control point.
    void curveTo(nodes::Point control, nodes::Point anchor);
    // An elliptical arc from the pen to the anchor, tangent to the lines towards the corner point.
    void arcTo(nodes::Point corner, nodes::Point anchor);
    void addRect(double x, double y, double width, double height);
    // Centred on (x, y), with these radii.
    void addEllipse(double x, double y, double radiusX, double radiusY);
    // Corners are quarter ellipses of the given width and height.
    void addRoundRect(double x, double y, double width, double height, double cornerWidth,
                      double cornerHeight);
    void addItem(std::shared_ptr<DrawItem> item);

    const Paint& fillPaint() const { return fillPaint_; }
    // The load path of the first image file this drawing fills with, or null.
    const std::string* imageSource() const { return imageSource_; }
    const std::optional<LineStyle>& lineStyle() const { return line_; }

private:
    void addShape(const Path& shape, nodes::Point start);
    Path& strokePath();
    void closeStroke() { openStroke_ = nullptr; }
    void changed();

    std::vector<std::shared_ptr<DrawItem>> items_;
    std::shared_ptr<FillItem> openFill_;
    std::shared_ptr<StrokeItem> openStroke_;
    Paint fillPaint_;
    std::optional<LineStyle> line_;
    nodes::Point pen_;
    const std::string* imageSource_ = nullptr;
    Paint imagePaint_; // keeps the pixels, and with them imageSource_, alive
};

} // namespace diz::gfx
