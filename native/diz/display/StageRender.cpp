#include "display/StageRender.h"
#include "display/Renderer.h"

namespace diz::display {

void renderStage(nodes::StageNode& stage) {
    cairo_surface_t* frame = stage.frame();
    cairo_t* cr = cairo_create(frame);
    Renderer(cr).renderScene(stage);
    cairo_destroy(cr);
    cairo_surface_flush(frame);
}

} // namespace diz::display
