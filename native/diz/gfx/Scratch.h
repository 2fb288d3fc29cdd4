#pragma once
#include "gfx/DrawItem.h"
#include "nodes/Box.h"

namespace diz::gfx {

// Measuring and hit-testing an item's outline on a context that draws nowhere.
nodes::Box extentOf(const DrawItem& item);
bool covers(const DrawItem& item, double x, double y);

} // namespace diz::gfx
