/*
 * Test helpers for node tests: a content that paints one solid rectangle or inscribed ellipse and
 * hit tests that same shape, factories that make nodes already retained for the test, and a reader
 * that turns a premultiplied ARGB32 cairo pixel back into straight colour.
 */
#pragma once
#include "nodes/Node.h"
#include <cairo.h>
#include <cmath>
#include <memory>

namespace native_testing {

using diz::nodes::Box;
using diz::nodes::Node;

// Content that fills a rectangle, or the ellipse inside it, with one colour.
class SolidContent : public diz::nodes::NodeContent {
public:
    // If destroyed is given, the destructor sets it, so a test can see when the node let go of its
    // content.
    SolidContent(double w, double h, uint32_t rgb, bool round = false, bool* destroyed = nullptr)
        : w_(w), h_(h), rgb_(rgb), round_(round), destroyed_(destroyed) {}
    ~SolidContent() override {
        if (destroyed_) *destroyed_ = true;
    }
    void draw(cairo_t* cr, const diz::nodes::RenderState&) override {
        cairo_set_source_rgb(cr, ((rgb_ >> 16) & 0xFF) / 255.0, ((rgb_ >> 8) & 0xFF) / 255.0,
                             (rgb_ & 0xFF) / 255.0);
        if (round_) {
            cairo_save(cr);
            cairo_translate(cr, w_ / 2, h_ / 2);
            // Scaling the unit circle by half the width and half the height gives the ellipse
            // inside the w by h box. restore undoes the transform but keeps the path for the fill.
            cairo_scale(cr, w_ / 2, h_ / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
        } else {
            cairo_rectangle(cr, 0, 0, w_, h_);
        }
        cairo_fill(cr);
    }
    Box bounds() const override { return Box::of({0, 0, w_, h_}); }
    bool hit(double x, double y) const override {
        // Edges count as inside, so a point at exactly w, h hits.
        if (!round_) return x >= 0 && y >= 0 && x <= w_ && y <= h_;
        // Maps the point into a unit circle; for a 20 by 20 disc, point 1, 1 gives dx = dy = -0.9
        // and a sum of 1.62, which misses.
        double dx = (x - w_ / 2) / (w_ / 2), dy = (y - h_ / 2) / (h_ / 2);
        return dx * dx + dy * dy <= 1;
    }

private:
    double w_, h_;
    uint32_t rgb_;
    bool round_;
    bool* destroyed_;
};

// A node kept alive by the test, as a program handle would keep it.
inline Node* held(Node* node) {
    node->retain();
    return node;
}

inline Node* solid(double w, double h, uint32_t rgb, double x = 0, double y = 0, bool round = false) {
    // The returned node carries the reference taken by held, and the caller must release it.
    Node* node = held(new Node(Node::Kind::Object));
    node->setGraphics(std::make_unique<SolidContent>(w, h, rgb, round));
    node->setX(x);
    node->setY(y);
    return node;
}

// Straight 0xAARRGGBB of a pixel of an ARGB32 image.
inline uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
    cairo_surface_flush(surface);
    auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t p = reinterpret_cast<uint32_t*>(row)[x];
    uint32_t a = p >> 24;
    // A fully transparent pixel reads as 0 whatever its colour bytes hold, which also avoids
    // dividing by zero.
    if (a == 0) return 0;
    // Undoes premultiplication with rounding; for example, alpha 128 and stored 64 give (64 × 255
    // + 64) / 128 = 128.
    auto straight = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
    return a << 24 | straight((p >> 16) & 0xFF) << 16 | straight((p >> 8) & 0xFF) << 8 | straight(p & 0xFF);
}

} // namespace native_testing
