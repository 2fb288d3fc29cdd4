#include "display/StageRender.h"
#include "display/Renderer.h"
#include <algorithm>

namespace diz::display {

using nodes::PixelRect;

namespace {

// Cairo's antialiasing and filtering come out slightly differently under different clips, so the
// frame is always drawn in the same tiles, each under its own clip: a tile drawn again then matches
// the same tile of a full redraw bit for bit.
constexpr int32_t tileSize = 128;

void drawTiles(const nodes::StageNode& stage, cairo_surface_t* target, const std::vector<PixelRect>& damage) {
    int32_t width = stage.stageWidth(), height = stage.stageHeight();
    int32_t columns = (width + tileSize - 1) / tileSize, rows = (height + tileSize - 1) / tileSize;
    std::vector<bool> marked(size_t(columns) * rows);
    for (const PixelRect& r : damage)
        for (int32_t row = r.y / tileSize; row * tileSize < r.bottom() && row < rows; ++row)
            for (int32_t column = r.x / tileSize; column * tileSize < r.right() && column < columns; ++column)
                marked[size_t(row) * columns + column] = true;
    cairo_t* cr = cairo_create(target);
    Renderer renderer(cr);
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column < columns; ++column) {
            if (!marked[size_t(row) * columns + column]) continue;
            int32_t x = column * tileSize, y = row * tileSize;
            renderer.renderArea(stage, {x, y, std::min(tileSize, width - x), std::min(tileSize, height - y)});
        }
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

} // namespace

const std::vector<PixelRect>& renderStage(nodes::StageNode& stage) {
    cairo_surface_t* frame = stage.frame();
    const auto& damage = stage.damage().collect(stage, stage.stageWidth(), stage.stageHeight());
    if (!damage.empty()) drawTiles(stage, frame, damage);
    return damage;
}

const std::vector<PixelRect>& lastDamage(const nodes::StageNode& stage) {
    return stage.damage().last();
}

void renderWholeStage(const nodes::StageNode& stage, cairo_surface_t* target) {
    drawTiles(stage, target, {{0, 0, stage.stageWidth(), stage.stageHeight()}});
}

} // namespace diz::display
