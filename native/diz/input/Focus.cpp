#include "input/Focus.h"
#include "nodes/Geometry.h"
#include "text/TextContent.h"
#include <utility>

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

bool onStage(stage::StageHost& host, int32_t id) {
    return id == 0 || findNode(host.node(), id);
}

// Only the field that has the focus shows a caret.
void moveFocus(stage::StageHost& host, int32_t id) {
    if (text::TextContent* old = fieldOf(host, host.focusId)) old->setFocused(false);
    host.focusId = id;
    if (text::TextContent* now = fieldOf(host, id)) now->setFocused(true);
}

// Keys then go to the stage; the program hears the change once the present handler call has returned.
void fallBackToStage(stage::StageHost& host) {
    moveFocus(host, 0);
    host.queue({.type = stage::etFocus, .id = 0});
}

nodes::StageNode* stageOf(nodes::Node* node) {
    while (node && node->parent())
        node = node->parent();
    return node && node->kind() == nodes::Node::Kind::Stage ? static_cast<nodes::StageNode*>(node) : nullptr;
}

} // namespace

// A listener of the focus record may take the node off the stage; a focus never names such a node.
bool requestFocus(stage::StageHost& host, int32_t id, int32_t how) {
    if (id == host.focusId) return true;
    if (host.deliver({.type = stage::etFocus, .value = how, .id = id}) == 1) return false;
    if (!onStage(host, id)) {
        fallBackToStage(host);
        return false;
    }
    moveFocus(host, id);
    return true;
}

// The listeners of the press and of the focus record may have changed the display list, so the field
// is looked up afresh after each of them.
void focusOnPress(stage::StageHost& host, int32_t hitId, double x, double y) {
    text::TextContent* field = fieldOf(host, hitId);
    if (!field || !field->input()) {
        requestFocus(host, 0, focusByPointer);
        return;
    }
    if (!requestFocus(host, hitId, focusByPointer)) return;
    nodes::Node* node = findNode(host.node(), hitId);
    field = text::textFieldOf(node);
    if (!field) return;
    nodes::Point local = nodes::globalToLocal(*node, {x, y});
    int32_t index = field->indexAtPoint(local.x, local.y);
    field->setSelection(index, index);
}

void setFocus(stage::StageHost& host, int32_t id) {
    if (!onStage(host, id)) id = 0;
    if (id == host.focusId) return;
    moveFocus(host, id);
    host.queue({.type = stage::etFocus, .id = id});
}

void beforeLeaving(nodes::Node& node, nodes::Node* newParent) {
    nodes::StageNode* stage = stageOf(&node);
    if (!stage || stageOf(newParent) == stage) return;
    stage::StageHost& host = stage::StageHost::of(*stage);
    nodes::Node* focused = host.focusId ? findNode(node, host.focusId) : nullptr;
    if (!focused) return;
    if (text::TextContent* field = text::textFieldOf(focused)) field->setFocused(false);
    host.focusMayHaveLeft = true;
}

void settleFocus(stage::StageHost& host) {
    if (!std::exchange(host.focusMayHaveLeft, false)) return;
    if (!onStage(host, host.focusId)) {
        fallBackToStage(host);
        return;
    }
    if (text::TextContent* field = fieldOf(host, host.focusId)) field->setFocused(true);
}

text::TextContent* focusedInputField(stage::StageHost& host) {
    text::TextContent* field = fieldOf(host, host.focusId);
    return field && field->input() ? field : nullptr;
}

} // namespace diz::input
