// Primitives for tests and scripted runs, outside the engine's own interface (hence no "diz_" prefix).
// The program never binds them; tests bind them through the loader like any primitive:
//   "harness_create_stage" (width, height)  a headless stage node (0 by 0 gives 1024 by 768); its handle
//   "harness_render_stage" (stage)           draws the display list into the stage's frame image
//   "harness_frame_pixel" (stage, x, y)      a pixel of the latest frame, straight 0xAARRGGBB (Int)
//   "harness_screenshot" (stage, path)       writes the latest frame as PNG; true when written
//   "harness_dump_scene" (stage)             the scene graph as JSON (String)
//   "harness_move_pointer" (x, y)            sets the pointer position in stage coordinates
//   "harness_object_under_point" (stage, x, y)  the id of the node that input at the point goes to, or 0
#include "core/Primitives.h"
#include "core/Values.h"
#include "display/StageRender.h"
#include "harness/SceneDump.h"
#include "harness/Screenshot.h"
#include "nodes/HitTest.h"
#include "nodes/NodeHandle.h"
#include "nodes/Pointer.h"

namespace {

using diz::nodes::StageNode;

StageNode* stageFrom(dz_value handle) {
    auto* node = diz::nodes::nodeFrom(handle);
    return node && node->kind() == diz::nodes::Node::Kind::Stage ? static_cast<StageNode*>(node) : nullptr;
}

dz_value createStage(dz_value width, dz_value height) {
    return diz::nodes::makeNodeHandle(new StageNode(dz_to_int(width), dz_to_int(height)));
}

dz_value renderStage(dz_value stage) {
    if (StageNode* node = stageFrom(stage)) diz::display::renderStage(*node);
    return dz_null();
}

dz_value framePixel(dz_value stage, dz_value x, dz_value y) {
    StageNode* node = stageFrom(stage);
    return node ? dz_int(static_cast<int32_t>(diz::harness::framePixel(*node, dz_to_int(x), dz_to_int(y))))
                : dz_null();
}

dz_value screenshot(dz_value stage, dz_value path) {
    StageNode* node = stageFrom(stage);
    return dz_bool(node && diz::harness::writeScreenshot(*node, diz::native::text(path)));
}

dz_value dumpScene(dz_value stage) {
    auto* node = diz::nodes::nodeFrom(stage);
    return node ? diz::native::string(diz::harness::dumpScene(*node)) : dz_null();
}

dz_value movePointer(dz_value x, dz_value y) {
    diz::nodes::pointerPosition() = {dz_to_float(x), dz_to_float(y)};
    return dz_null();
}

dz_value objectUnderPoint(dz_value stage, dz_value x, dz_value y) {
    auto* node = diz::nodes::nodeFrom(stage);
    auto* hit = node ? diz::nodes::objectUnderPoint(*node, dz_to_float(x), dz_to_float(y)) : nullptr;
    return dz_int(hit ? hit->id() : 0);
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(harness, prim<&createStage>("harness_create_stage"),
                    prim<&renderStage>("harness_render_stage"), prim<&framePixel>("harness_frame_pixel"),
                    prim<&screenshot>("harness_screenshot"), prim<&dumpScene>("harness_dump_scene"),
                    prim<&movePointer>("harness_move_pointer"),
                    prim<&objectUnderPoint>("harness_object_under_point"))
