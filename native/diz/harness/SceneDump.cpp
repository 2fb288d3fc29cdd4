/*
 * Serialises a node tree to JSON by walking it depth first. Each node's id, name, kind, position,
 * sizes in its parent and on the stage, alpha, flags and image source are written before its
 * children, in order.
 */
#include "harness/SceneDump.h"
#include "gfx/VectorContent.h"
#include "nodes/Geometry.h"
#include <cmath>
#include <cstdio>

namespace diz::harness {

namespace {

void appendNumber(std::string& out, double v) {
    // JSON has no infinity or NaN, so such values are written as null.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char text[32];
    // Uses ten significant digits, and negative zero becomes 0 so that it is not written as -0.
    std::snprintf(text, sizeof text, "%.10g", v == 0 ? 0.0 : v);
    out += text;
}

void appendString(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

const char* kindName(nodes::Node::Kind kind) {
    switch (kind) {
    case nodes::Node::Kind::Stage:
        return "stage";
    case nodes::Node::Kind::Container:
        return "container";
    case nodes::Node::Kind::Text:
        return "text";
    case nodes::Node::Kind::Object:
        break;
    }
    // Object, and any value outside the listed cases, falls through to "object".
    return "object";
}

void appendNode(std::string& out, const nodes::Node& node) {
    // width and height come from the box in the parent's space, and bounds from the box on the
    // stage.
    nodes::Box inParent = nodes::boundsInParent(node);
    nodes::Rect global = nodes::globalBounds(node).rect();
    out += "{\"id\": " + std::to_string(node.id()) + ", \"name\": ";
    appendString(out, node.name());
    out += ", \"kind\": \"";
    out += kindName(node.kind());
    out += "\"";
    for (auto [key, value] : {std::pair{", \"x\": ", node.x()},
                              {", \"y\": ", node.y()},
                              {", \"width\": ", inParent.width()},
                              {", \"height\": ", inParent.height()}}) {
        out += key;
        appendNumber(out, value);
    }
    out += ", \"bounds\": [";
    const double corners[] = {global.x, global.y, global.width, global.height};
    for (size_t i = 0; i < 4; ++i) {
        if (i) out += ", ";
        appendNumber(out, corners[i]);
    }
    out += "], \"alpha\": ";
    appendNumber(out, node.alpha());
    out += node.visible() ? ", \"visible\": true" : ", \"visible\": false";
    out += node.mouseEnabled() ? ", \"mouseEnabled\": true" : ", \"mouseEnabled\": false";
    // The image key appears only for vector content with an image fill recorded.
    if (auto* drawing = dynamic_cast<const gfx::VectorContent*>(node.graphics()))
        if (const std::string* image = drawing->imageSource()) {
            out += ", \"image\": ";
            appendString(out, *image);
        }
    out += ", \"children\": [";
    for (size_t i = 0; i < node.children().size(); ++i) {
        if (i) out += ", ";
        // The recursion depth follows the depth of the tree.
        appendNode(out, *node.children()[i]);
    }
    out += "]}";
}

} // namespace

std::string dumpScene(const nodes::Node& root) {
    std::string out;
    appendNode(out, root);
    return out;
}

} // namespace diz::harness
