#include "bitmap/Surface.h"
#include "gfx/Path.h"
#include "gfx/VectorContent.h"
#include "nodes/StageNode.h"
#include <gc/gc.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The collector never scans these long-lived native objects, so nothing stale in them can keep the
// program's objects alive.
TEST(PlainMemory, NodesContentsAndSurfacesAreOutsideTheCollectorsMemory) {
    auto node = std::make_unique<diz::nodes::Node>(diz::nodes::Node::Kind::Container);
    auto stage = std::make_unique<diz::nodes::StageNode>(4, 4);
    auto content = std::make_unique<diz::gfx::VectorContent>();
    auto surface = std::make_unique<diz::bitmap::Surface>(4, 4, true);
    const void* made[] = {node.get(), stage.get(), content.get(), surface.get()};
    for (const void* object : made)
        EXPECT_EQ(GC_base(const_cast<void*>(object)), nullptr);
}

// Every redraw records outlines anew and drops the old ones; freed blocks of the collector's memory can
// be lost to it for good.
TEST(PlainMemory, AnOutlineIsRecordedOutsideTheCollectorsMemory) {
    size_t before = GC_get_total_bytes();
    diz::gfx::Path outline;
    for (int i = 0; i < 1000; ++i)
        outline.lineTo({double(i), 0});
    EXPECT_LT(GC_get_total_bytes() - before, 4096u);
}

} // namespace
