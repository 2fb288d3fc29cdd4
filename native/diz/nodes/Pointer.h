#pragma once
#include "nodes/Affine.h"

namespace diz::nodes {

// The last pointer position in stage coordinates, kept up to date by the input area; an object's
// mouseX and mouseY are this point in the object's own space.
Point& pointerPosition();

} // namespace diz::nodes
