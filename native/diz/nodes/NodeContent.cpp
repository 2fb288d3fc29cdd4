/*
 * Forgets the content's cached bounds and reports the change through its owner node, or to the
 * scene when there is no owner.
 */
#include "nodes/NodeContent.h"
#include "nodes/Node.h"

namespace diz::nodes {

void NodeContent::contentChanged() {
    boundsKnown_ = false;
    if (owner_) {
        owner_->boundsChanged();
        owner_->changed();
    } else {
        markSceneChanged();
    }
}

} // namespace diz::nodes
