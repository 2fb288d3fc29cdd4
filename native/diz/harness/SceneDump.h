#pragma once
#include "nodes/Node.h"
#include <string>

namespace diz::harness {

// The scene graph under `root` as one JSON object, children nested in display order, in the harness's
// documented form (id, name, kind, x, y, width, height, bounds in stage space, alpha, visible,
// mouseEnabled, image for a node that shows a picture loaded from a file, children).
std::string dumpScene(const nodes::Node& root);

} // namespace diz::harness
