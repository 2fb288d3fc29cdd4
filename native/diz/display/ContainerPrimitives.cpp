// Making nodes, and the child lists of containers, changed in step with the program's lists.
#include "core/Primitives.h"
#include "input/Focus.h"
#include "nodes/NodeHandle.h"

namespace {

using diz::nodes::Node;
using diz::nodes::nodeFrom;

// The new node is wrapped in a handle straight away, and that handle is what the program receives.
dz_value createDisplayObject() {
    return diz::nodes::makeNodeHandle(new Node(Node::Kind::Object));
}
dz_value createContainer() {
    return diz::nodes::makeNodeHandle(new Node(Node::Kind::Container));
}

dz_value addChild(dz_value container, dz_value child) {
    Node* node = nodeFrom(container);
    Node* added = nodeFrom(child);
    if (!node || !added) return dz_null();
    // Focus code runs before the move, while the child is still in its old place, and is given the
    // container the child goes to.
    diz::input::beforeLeaving(*added, node);
    node->addChild(added);
    return dz_null();
}

dz_value removeChild(dz_value container, dz_value index) {
    Node* node = nodeFrom(container);
    int32_t i = dz_to_int(index);
    // An index outside the child list changes nothing; for example, index 3 with three children is
    // refused.
    if (!node || i < 0 || i >= static_cast<int32_t>(node->children().size())) return dz_null();
    // Focus code runs with no new parent, before removal, while the child can still be reached
    // from the container.
    diz::input::beforeLeaving(*node->children()[i], nullptr);
    node->removeChildAt(i);
    return dz_null();
}

dz_value setChildIndex(dz_value container, dz_value child, dz_value index) {
    // The child and index go to the node without checks here.
    if (Node* node = nodeFrom(container)) node->setChildIndex(nodeFrom(child), dz_to_int(index));
    return dz_null();
}

dz_value swapChildren(dz_value container, dz_value index1, dz_value index2) {
    if (Node* node = nodeFrom(container)) node->swapChildren(dz_to_int(index1), dz_to_int(index2));
    return dz_null();
}

dz_value getMouseChildren(dz_value container) {
    const Node* node = nodeFrom(container);
    // Answers null, not false, for a handle that names no node.
    return node ? dz_bool(node->mouseChildren()) : dz_null();
}

dz_value setMouseChildren(dz_value container, dz_value flag) {
    if (Node* node = nodeFrom(container)) node->setMouseChildren(dz_to_bool(flag));
    return dz_null();
}

} // namespace

using diz::native::prim;

// Each entry's argument count comes from its function's signature, so these register with counts
// 0, 0, 2, 2, 3, 3, 1 and 2.
DIZ_PRIMITIVE_TABLE(container, prim<&createDisplayObject>("diz_create_display_object"),
                    prim<&createContainer>("diz_create_display_object_container"),
                    prim<&addChild>("diz_doc_add_child"), prim<&removeChild>("diz_doc_remove_child"),
                    prim<&setChildIndex>("diz_doc_set_child_index"),
                    prim<&swapChildren>("diz_doc_swap_children"),
                    prim<&getMouseChildren>("diz_doc_get_mouse_children"),
                    prim<&setMouseChildren>("diz_doc_set_mouse_children"))
