#pragma once
#include "core/PlainMemory.h"
#include "nodes/Affine.h"
#include "nodes/Box.h"
#include <cairo.h>
#include <cstdint>

namespace diz::nodes {

class Node;

// What a content drawer may want to know besides the cairo context, whose matrix already maps the
// node's own space onto the target surface.
struct RenderState {
    Affine toTarget; // node space to target pixels (the cairo matrix at the call)
};

// Something a node shows of its own, drawn before its children: the vector drawing of any node, or the
// text of a text-field node. The area that implements it owns its state; the node only draws, measures
// and hit-tests it, all in the node's own space.
//
// Bounds are asked for often (every hit test and size query walks many nodes), so the node side keeps
// them: a content calls contentChanged() whenever what it draws changes, and hit() is asked only for
// points inside the bounds.
class NodeContent : public core::PlainMemory {
public:
    virtual ~NodeContent() = default;
    // Draws with the cairo context as given; alpha, colour transforms, blending and clipping are applied
    // around the call by the renderer.
    virtual void draw(cairo_t* cr, const RenderState& state) = 0;
    // The extent drawn, empty when nothing would be drawn.
    virtual Box bounds() const = 0;
    // Whether the point lies on what is drawn (the shape test).
    virtual bool hit(double x, double y) const = 0;
    // Content with a box of its own (a text field's) takes a new width or height in node space as
    // its box size instead of having the node scaled; other content answers false.
    virtual bool setBoxWidth(double width) { return false; }
    virtual bool setBoxHeight(double height) { return false; }
    // The newest pixel version (nodes/PixelVersion.h) among the images the content draws from, so
    // that changed pixels redraw the node; 0 when it draws from none.
    virtual uint64_t pixelSourceVersion() const { return 0; }

    // bounds() as of the last change.
    const Box& knownBounds() const {
        if (!boundsKnown_) {
            bounds_ = bounds();
            boundsKnown_ = true;
        }
        return bounds_;
    }
    // The shape test, with points outside the bounds answered at once.
    bool hitWithin(double x, double y) const { return knownBounds().contains(x, y) && hit(x, y); }

protected:
    // Forgets the kept bounds (the node's too) and tells the scene that something changed.
    void contentChanged();

private:
    friend class Node;
    Node* owner_ = nullptr;
    mutable Box bounds_;
    mutable bool boundsKnown_ = false;
};

} // namespace diz::nodes
