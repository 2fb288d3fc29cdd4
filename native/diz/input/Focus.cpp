#include "input/Focus.h"
#include "nodes/Geometry.h"
#include "text/TextContent.h"

namespace diz::input {

namespace {

nodes::Node* findNode(nodes::Node& node, int32_t id) {
    if (node.id() == id) return &node;
    for (nodes::Node* child : node.children())
        if (nodes::Node* found = findNode(*child, id)) return found;
    return nullptr;
}

text::TextContent* fieldOf(stage::StageHost& host, int32_t id) {
    return id ? text::textFieldOf(findNode(host.node(), id)) : nullptr;
}

// Only the field that has the focus shows a caret.
void moveFocus(stage::StageHost& host, int32_t id) {
    if (text::TextContent* old = fieldOf(host, host.focusId)) old->setFocused(false);
    host.focusId = id;
    if (text::TextContent* now = fieldOf(host, id)) now->setFocused(true);
}

} // namespace

bool requestFocus(stage::StageHost& host, int32_t id, int32_t how) {
    if (id == host.focusId) return true;
    if (host.deliver({.type = stage::etFocus, .value = how, .id = id}) == 1) return false;
    moveFocus(host, id);
    return true;
}

void focusOnPress(stage::StageHost& host, int32_t hitId, double x, double y) {
    text::TextContent* field = fieldOf(host, hitId);
    if (!field || !field->input()) {
        requestFocus(host, 0, focusByPointer);
        return;
    }
    if (!requestFocus(host, hitId, focusByPointer)) return;
    nodes::Point local = nodes::globalToLocal(*findNode(host.node(), hitId), {x, y});
    int32_t index = field->indexAtPoint(local.x, local.y);
    field->setSelection(index, index);
}

void setFocus(stage::StageHost& host, int32_t id) {
    if (id == host.focusId) return;
    moveFocus(host, id);
    host.queue({.type = stage::etFocus, .id = id});
}

text::TextContent* focusedInputField(stage::StageHost& host) {
    text::TextContent* field = fieldOf(host, host.focusId);
    return field && field->input() ? field : nullptr;
}

} // namespace diz::input
