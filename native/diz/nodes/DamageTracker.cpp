/*
 * Finds which pixels changed between frames by walking the visible tree and comparing each node
 * with the record kept under its id, adding the old and new extents of changed nodes to a
 * DamageRegion. Each visited record is stamped with the current frame number. Records still
 * carrying an older stamp after the walk belong to nodes that went away, so their last extents are
 * damaged too. The scene version and the newest pixel version let an unchanged frame skip the walk
 * entirely.
 */
#include "nodes/DamageTracker.h"
#include "nodes/Geometry.h"
#include "nodes/PixelVersion.h"
#include <algorithm>
#include <bit>

namespace diz::nodes {

namespace {

uint64_t mix(uint64_t hash, uint64_t value) {
    return (hash ^ value) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
}

uint64_t pixelSourcesOf(const Node& node) {
    uint64_t newest = 0;
    for (const NodeContent* content : {node.graphics(), node.body()})
        if (content) newest = std::max(newest, content->pixelSourceVersion());
    return newest;
}

void mixSubtree(uint64_t& hash, const Node& node) {
    // Mixing each child count makes the shape of the tree part of the hash, besides each node's
    // revision and pixel sources.
    hash = mix(mix(mix(hash, node.revision()), pixelSourcesOf(node)), node.children().size());
    for (const Node* child : node.children())
        mixSubtree(hash, *child);
}

// A mask shows through its shape where it stands, so anything in its subtree or any move of it changes
// what the masked node shows.
uint64_t maskSignature(const Node& mask) {
    Affine m = concatenatedMatrix(mask);
    uint64_t hash = 0;
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        hash = mix(hash, std::bit_cast<uint64_t>(v));
    mixSubtree(hash, mask);
    return hash;
}

} // namespace

const std::vector<PixelRect>& DamageTracker::collect(const Node& root, int32_t width, int32_t height) {
    PixelRect area{0, 0, width, height};
    bool resized = area != area_;
    last_.clear();
    // last_ was just cleared, so an unchanged frame answers an empty list.
    if (!resized && sceneVersion() == sceneSeen_) return last_;
    area_ = area;
    sceneSeen_ = sceneVersion();
    pixelsMoved_ = latestPixelVersion() != pixelsSeen_;
    pixelsSeen_ = latestPixelVersion();
    ++frame_;
    DamageRegion damage(area);
    if (resized) damage.addWhole();
    if (root.visible()) visit(root, Affine(), false, damage);
    for (auto it = drawn_.begin(); it != drawn_.end();) {
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        damage.add(it->second.extent);
        it = drawn_.erase(it);
    }
    last_ = damage.rects();
    return last_;
}

void DamageTracker::visit(const Node& node, const Affine& parentToStage, bool inChangedAncestor,
                          DamageRegion& damage) {
    Affine toStage = parentToStage * node.toParent();
    PixelRect extent = pixelsTouched(node.contentBounds().mapped(toStage), area_);
    // A new id starts from a default record, whose empty extent adds no damage for an old
    // position.
    auto [it, appeared] = drawn_.try_emplace(node.id());
    Drawn& before = it->second;
    bool revised = appeared || before.revision != node.revision();
    // Pixel versions are read only when some image was written since the frame before.
    uint64_t pixelSources = revised || pixelsMoved_ ? pixelSourcesOf(node) : before.pixelSources;
    uint64_t mask = node.mask() ? maskSignature(*node.mask()) : 0;
    bool changed = revised || pixelSources != before.pixelSources || mask != before.mask;
    if (changed && !inChangedAncestor) {
        damage.add(before.extent);
        damage.add(extent);
    }
    before = {extent, node.revision(), pixelSources, mask, frame_};
    for (const Node* child : node.children())
        if (child->visible() && !child->isMask())
            visit(*child, toStage, inChangedAncestor || changed, damage);
}

} // namespace diz::nodes
