#pragma once
#include "nodes/Node.h"

// Where nodes are: concatenated matrices and colour transforms, bounds, point conversion and sizing.
// "Global" is the space of the node's topmost ancestor, the stage's when the node is on it.
namespace diz::nodes {

// Node space to global space.
Affine concatenatedMatrix(const Node& node);
ColorTransform concatenatedColorTransform(const Node& node);

// Extent of the node's content, own area and children in node space (the scroll rectangle when set).
Box contentBounds(const Node& node);
// The same in the parent's space and in global space.
Box boundsInParent(const Node& node);
Box globalBounds(const Node& node);

// Points between global and node space; a node squeezed to nothing maps no point and leaves it as given.
Point globalToLocal(const Node& node, Point global);
Point localToGlobal(const Node& node, Point local);

// Scales the node so that its width (height) in the parent's space becomes the value; a node without
// extent cannot be scaled to a size and stays as it is. A node whose content has a box of its own (a
// text field) resizes that box instead.
void setWidth(Node& node, double width);
void setHeight(Node& node, double height);

} // namespace diz::nodes
