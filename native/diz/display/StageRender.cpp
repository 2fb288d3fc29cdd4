#include "display/StageRender.h"
#include "display/Renderer.h"

namespace diz::display {

const std::vector<nodes::PixelRect>& renderStage(nodes::StageNode& stage) {
    cairo_surface_t* frame = stage.frame();
    const auto& damage = stage.damage().collect(stage, stage.stageWidth(), stage.stageHeight());
    if (damage.empty()) return damage;
    cairo_t* cr = cairo_create(frame);
    Renderer(cr).renderDamage(stage, damage);
    cairo_destroy(cr);
    cairo_surface_flush(frame);
    return damage;
}

const std::vector<nodes::PixelRect>& lastDamage(const nodes::StageNode& stage) {
    return stage.damage().last();
}

} // namespace diz::display
