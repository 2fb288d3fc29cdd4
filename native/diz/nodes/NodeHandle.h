#pragma once
#include "dizrt/native.h"
#include "nodes/Node.h"

// The handles the program holds for nodes. A node handle keeps its node alive until the program drops
// it; a graphics handle names the node whose vector drawing it is, and keeps that node alive too.
namespace diz::nodes {

dz_value makeNodeHandle(Node* node);
// The node a handle names, or null for null or a handle of another kind.
Node* nodeFrom(dz_value handle);

dz_value makeGraphicsHandle(Node* node);
Node* graphicsNodeFrom(dz_value handle);

} // namespace diz::nodes
