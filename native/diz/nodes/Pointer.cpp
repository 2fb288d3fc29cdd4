/*
 * A single process-wide pointer position, made on first call and shared by reference.
 */
#include "nodes/Pointer.h"

namespace diz::nodes {

Point& pointerPosition() {
    static Point position;
    return position;
}

} // namespace diz::nodes
