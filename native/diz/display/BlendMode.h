#pragma once
#include <cairo.h>
#include <cstdint>
#include <string_view>

namespace diz::display {

// The Cairo operator for a blend-mode index; modes Cairo has no operator for (subtract, invert) and
// indexes outside the list draw normally.
cairo_operator_t blendOperator(int32_t index);
// The index of a blend mode named as text ("multiply", "MULTIPLY" or "BlendMode.MULTIPLY"); 0 (normal)
// for null, unknown and empty names.
int32_t blendModeIndex(std::string_view name);

} // namespace diz::display
