#pragma once
// Works out which pixels of a stage's frame changed since the frame before: the old and the new
// extent of every drawn node that changed itself (placement, appearance, content, the pixels its
// content draws from, its mask, its place among its siblings), appeared or went away. A node whose
// ancestor already counts as changed adds nothing, as the ancestor's extents hold it.
#include "nodes/DamageRegion.h"
#include "nodes/Node.h"
#include <unordered_map>

namespace diz::nodes {

class DamageTracker {
public:
    // The damage for a frame of the given size about to be drawn from the tree under `root`: empty
    // when nothing changed, the whole frame the first time and after a resize.
    const std::vector<PixelRect>& collect(const Node& root, int32_t width, int32_t height);
    // What the latest collect() answered.
    const std::vector<PixelRect>& last() const { return last_; }

private:
    // How a node was drawn in the frame before.
    struct Drawn {
        PixelRect extent;
        uint64_t revision = 0;
        uint64_t pixelSources = 0;
        uint64_t mask = 0;
        uint64_t frame = 0;
    };

    void visit(const Node& node, const Affine& parentToStage, bool inChangedAncestor, DamageRegion& damage);

    std::unordered_map<int32_t, Drawn> drawn_;
    std::vector<PixelRect> last_;
    uint64_t frame_ = 0;
    uint64_t sceneSeen_ = 0;
    uint64_t pixelsSeen_ = 0;
    bool pixelsMoved_ = false;
    PixelRect area_;
};

} // namespace diz::nodes
