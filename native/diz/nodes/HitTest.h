#pragma once
#include "nodes/Node.h"

// Which nodes lie under a point. Two questions: whether a point falls on one node (its bounds, or what
// it draws), and which node input at a point goes to (the topmost drawn node that takes input).
namespace diz::nodes {

// Whether the global point lies within the node's bounds, or with `shape` on something the node or a
// visible descendant draws. An object without content has no bounds and is not hit.
bool hitTestPoint(const Node& node, double x, double y, bool shape);

// The node that input at the global point goes to, searched from the top of the drawing down. It
// passes over invisible nodes, nodes that serve as masks, points clipped away by a scroll rectangle or
// a mask, and nodes whose mouseEnabled is false; a container whose mouseChildren is false takes the
// hits of its whole subtree itself. Null when no node takes the point.
Node* objectUnderPoint(Node& root, double x, double y);

} // namespace diz::nodes
