#pragma once
#include <cairo.h>

namespace diz::text {

class TextContent;

// Draws a text field in its node's space: background, the lines shown at the current scroll
// positions (clipped to the box) with the selection behind them and the caret of a focused input
// field, then the border.
void paintTextField(cairo_t* cr, TextContent& field);

} // namespace diz::text
