/*
 * Wraps nodes in runtime handles of two kinds. Making a handle retains the node, and the handle's
 * release callback drops that reference again. Reading a handle back asks dz_handle_pointer for
 * the expected kind.
 */
#include "nodes/NodeHandle.h"
#include "core/Values.h"

namespace diz::nodes {

namespace {

void releaseNode(void* pointer) {
    static_cast<Node*>(pointer)->release();
}

dz_value makeHandle(native::HandleKind kind, Node* node) {
    // A null node gives a null value and takes no reference.
    if (!node) return dz_null();
    node->retain();
    return dz_handle_new(kind, node, &releaseNode);
}

} // namespace

dz_value makeNodeHandle(Node* node) {
    return makeHandle(native::NodeHandle, node);
}
Node* nodeFrom(dz_value handle) {
    return static_cast<Node*>(dz_handle_pointer(handle, native::NodeHandle));
}

dz_value makeGraphicsHandle(Node* node) {
    return makeHandle(native::GraphicsHandle, node);
}
Node* graphicsNodeFrom(dz_value handle) {
    return static_cast<Node*>(dz_handle_pointer(handle, native::GraphicsHandle));
}

} // namespace diz::nodes
